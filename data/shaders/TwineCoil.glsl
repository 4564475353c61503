// Twine wound in rings on a round sprite.
uniform float _CoilsAmount;
uniform float _SegmentsAmount;
uniform float _RandomnessForce;

const vec3 kInk = vec3(0.2, 0.157, 0.247);
const vec3 kCream = vec3(1.0, 0.953, 0.878);
const vec3 kCoral = vec3(0.925, 0.416, 0.369);
const float kTurn = 6.2831853;

vec4 Shade() {
    vec2 place = vData.xy * 2.0 - 1.0;
    float angle = atan(place.y, place.x);
    float fromRim = (0.94 - length(place)) * _CoilsAmount;
    fromRim += _RandomnessForce * sin(3.0 * angle + 2.0 * fromRim);
    float edge = fwidth(fromRim);

    float ring = floor(fromRim);
    float across = fromRim - ring;
    float stripe = sin(angle * max(round(_SegmentsAmount) - 2.0 * ring, 3.0) + kTurn * (0.4 * across + 0.37 * ring));
    vec3 twine = mix(kCream, kCoral, smoothstep(-0.25, 0.25, stripe));
    vec3 color = mix(kInk, twine, smoothstep(edge, -edge, abs(across - 0.6) - 0.3));
    return vec4(color, 1.0) * smoothstep(-edge, edge, fromRim) * vColor;
}
