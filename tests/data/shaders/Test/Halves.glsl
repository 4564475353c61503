uniform float _Split;
uniform vec4 _Right;

vec4 Shade() {
    return vData.x < _Split ? vColor : _Right;
}
