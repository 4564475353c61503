// A rope's tile, which must be the sprite, wound in rings.
uniform float _CoilsAmount;
uniform float _SegmentsAmount;
uniform float _RandomnessForce;

const vec3 kInk = vec3(0.2, 0.157, 0.247);
const float kTurn = 6.2831853;

vec4 Shade() {
    vec2 place = vUv * 2.0 - 1.0;
    float angle = atan(place.y, place.x);
    float fromRim = (0.94 - length(place)) * _CoilsAmount;
    fromRim += _RandomnessForce * sin(3.0 * angle + 2.0 * fromRim);
    float edge = fwidth(fromRim);

    float ring = floor(fromRim);
    float across = fromRim - ring;
    float along = angle / kTurn * max(round(_SegmentsAmount) - 2.0 * ring, 3.0) + 0.37 * ring;
    vec4 twine = Sample(vec2(along, 0.25 + 0.5 * across));
    vec3 color = mix(kInk, twine.rgb + kInk * (1.0 - twine.a), smoothstep(edge, -edge, abs(across - 0.6) - 0.3));
    return vec4(color, 1.0) * smoothstep(-edge, edge, fromRim) * vColor;
}
