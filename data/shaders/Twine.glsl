// A rope's texture, flushed with strain. vData.y runs across the line.
uniform float _Stretch;

const vec3 kStrain = vec3(0.95, 0.2, 0.15);

vec4 Shade() {
    vec4 twine = Sample(vUv);
    float core = smoothstep(0.34, 0.22, abs(vData.y - 0.5));
    twine.rgb = mix(twine.rgb, kStrain * twine.a, 0.8 * _Stretch * core);
    return twine * vColor;
}
