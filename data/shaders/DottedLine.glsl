// About _Rep round dots along a line, in _Ink plus the line's own colour.
uniform float _Rep;
uniform vec4 _Ink;

vec4 Shade() {
    float dots = max(round(_Rep), 1.0);
    float spacing = vData.x / max(vData.z, 1e-4) / dots;
    vec2 fromDot = vec2((fract(vData.z * dots) - 0.5) * spacing, (vData.y - 0.5) * vData.w);
    float edge = length(fwidth(vec2(vData.x, vData.y * vData.w))) * 0.5;
    float coverage = smoothstep(edge, -edge, length(fromDot) - 0.4 * vData.w);
    return vec4(min(vColor.rgb + _Ink.rgb * vColor.a, vColor.a), vColor.a) * coverage;
}
