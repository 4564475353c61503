// Rings of brightness that run inwards, _Speed times the radius a second.
uniform float _Speed;

vec4 Shade() {
    float radius = 2.0 * length(vData.xy - 0.5);
    return Sample(vUv) * vColor * (0.75 + 0.25 * sin((radius + uTime * _Speed) * 18.0));
}
