// The texture of a band, which slides by _Path_Speed repeats a second.
uniform vec4 _Path_Speed;

vec4 Shade() {
    return Sample(vUv - fract(_Path_Speed.xy * uTime)) * vColor;
}
