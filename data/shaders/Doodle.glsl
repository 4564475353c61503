// Pencil lines that jitter, in a rhythm set by their depth, and that run and fade below the water line.
uniform float _BaseHeight;
uniform float _WaveOffset;
uniform float _WaveGlobalPositionX;

vec4 Shade() {
    float beat = floor(uTime * 3.0 - vWorld.z * 7.0);
    vec2 jitter = sin(vWorld.yx * 2.3 + beat * 2.4) * step(vWorld.z, -0.001);
    float surface = _BaseHeight + 0.15 * sin(vWorld.x - _WaveGlobalPositionX + _WaveOffset);
    float wet = smoothstep(0.0, 0.3, surface - vWorld.y);
    jitter.x += wet * 3.0 * sin(vWorld.y * 3.0 + uTime * 2.0);
    return Sample(vUv + jitter * 0.4 * fwidth(vUv)) * vColor * (1.0 - 0.55 * wet);
}
