// Draws a glyph from its distance field. vData holds, in the field's units, how far the glyph is grown (x), how wide
// its edge is blurred (y) and the length of one texel (z).
vec4 Shade() {
    vec2 texels = vUv * vec2(textureSize(uTexture, 0));
    float pixel = 0.5 * (length(dFdx(texels)) + length(dFdy(texels))) * vData.z;
    float field = texture(uTexture, vUv).a;
    float coverage = clamp((field - 0.5 + vData.x) / (pixel + vData.y) + 0.5, 0.0, 1.0);
    // In tiny text the edge is wider than the field reaches; this keeps the glyph's box from showing.
    coverage *= clamp(field * 12.0, 0.0, 1.0);
    return vColor * coverage;
}
