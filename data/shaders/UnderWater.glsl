// Shows a sprite below the waves only.
uniform float _BaseHeight;
uniform float _WaveOffset;
uniform float _WaveGlobalPositionX;

vec4 Shade() {
    float surface = _BaseHeight + 0.15 * sin(vWorld.x - _WaveGlobalPositionX + _WaveOffset);
    return Sample(vUv) * vColor * smoothstep(0.0, 0.2, surface - vWorld.y);
}
