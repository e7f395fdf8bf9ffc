/*
 * Holds the GLSL text for two families of program: meshes drawn as instances, and flat triangles
 * that come ready-made in world space. Each stage is put together as shared text, its family's
 * varyings and then its body, and that order counts, because later pieces use the macros, uniforms
 * and functions of earlier ones. Both stages compile the same varyings, with VARYING defined as
 * out for one and in for the other. Mesh light is worked out at the vertices; pictures, gloss and
 * fog are applied to each pixel.
 */
#pragma once

namespace throng {

/// GLSL, with a With... macro for each of the ShaderFeatures. All output has premultiplied alpha.
namespace ShaderSource {

// In the exponential case uFogCurve.z picks the power: at 0 the exponent is -depth, at 1 it is
// -depth * depth, with depth already scaled by the density. WithFog spares the later pieces from
// telling the two kinds of fog apart.
inline constexpr const char* Common = R"glsl(
// Laid out as ViewUniforms is.
layout(std140) uniform View {
    mat4 uWorldToClip;
    vec4 uEye;
    vec4 uViewUp;
    vec4 uViewDepth;
    vec4 uToLight;
    vec4 uGlint;
    vec4 uLightColor;
    vec4 uAmbientAbove;
    vec4 uAmbientAround;
    vec4 uAmbientBelow;
    vec4 uFogColor;
    vec4 uFogCurve;
};

#if defined(WithLinearFog) || defined(WithExponentialFog)
#define WithFog
VARYING float vFogDepth;

float FogDepth(vec3 world) {
    return dot(uViewDepth, vec4(world, 1.0)) * uFogCurve.x + uFogCurve.y;
}

float FogShare(float depth) {
#ifdef WithLinearFog
    return clamp(depth, 0.0, 1.0);
#else
    return 1.0 - exp(-depth * mix(1.0, depth, uFogCurve.z));
#endif
}
#endif
)glsl";

// The colour has no alpha of its own: vAlpha exists only in blended programs, and the others write
// an alpha of 1.
inline constexpr const char* MeshVaryings = R"glsl(
uniform vec3 uGloss;    // highlight, rim, emission
uniform vec3 uSurface;  // foot shade, 1 / foot height, how much of what lies behind is covered (0 when additive)

VARYING vec3 vColor;
#ifdef WithBlended
VARYING float vAlpha;
#endif
#ifdef WithGloss
VARYING vec4 vNormal;  // xyz: as seen along the ray from the eye; w: how much gloss the height leaves
#endif
#if defined(WithTextured) || defined(WithSoftDisc) || defined(WithLightmapped)
#define WithUv
VARYING vec2 vUv;
#endif
#ifdef WithLightmapped
VARYING vec2 vLightmapUv;
#endif
)glsl";

inline constexpr const char* MeshVertexStage = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec4 aRow0;
layout(location = 7) in vec4 aRow1;
layout(location = 8) in vec4 aRow2;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aShade;
layout(location = 11) in vec4 aUvRect;

uniform vec4 uUvTransform;
uniform vec4 uLightmapTransform;

#ifdef WithSkinned
uniform highp sampler2D uBones;

// A skinned instance keeps the number of its first bone where others keep their pose. A row holds 256 bones.
mat3x4 Bone(float share) {
    int bone = int(aRow0.x + share * 255.0 + 0.5);
    ivec2 texel = ivec2((bone & 255) * 3, bone >> 8);
    return mat3x4(texelFetch(uBones, texel, 0), texelFetch(uBones, texel + ivec2(1, 0), 0),
                  texelFetch(uBones, texel + ivec2(2, 0), 0));
}

mat3x4 PoseRows() {
    return Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y + Bone(aBones.z) * aWeights.z +
           Bone(aBones.w) * aWeights.w;
}
#else
mat3x4 PoseRows() {
    return mat3x4(aRow0, aRow1, aRow2);
}
#endif

#ifdef WithToy
// Deeper in hue rather than greyer; white turns lavender.
vec3 AutomaticShade(vec3 color) {
    vec3 hue = color / max(max(color.r, color.g), max(color.b, 0.001));
    float saturation = 1.0 - min(hue.r, min(hue.g, hue.b));
    return color * mix(vec3(1.0), hue, 0.6) * mix(vec3(0.70, 0.74, 0.90), vec3(0.82, 0.72, 0.82), saturation);
}

void Light(mat3x4 rows, vec3 world, vec3 color) {
    vec3 squaredScale = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    vec3 normal = normalize(vec4(aNormal / max(squaredScale, 1e-12), 0.0) * rows);
    vec3 ambient = mix(uAmbientAround.rgb, normal.y > 0.0 ? uAmbientAbove.rgb : uAmbientBelow.rgb, abs(normal.y));
    vec3 shade = (aShade.a > 0.5 ? aShade.rgb * aTint.rgb : AutomaticShade(color)) * ambient;
    float open = 1.0 - uSurface.x * (1.0 - clamp(aPosition.y * uSurface.y, 0.0, 1.0));
    float lit = smoothstep(-0.15, 0.85, dot(normal, uToLight.xyz)) * open;
    vColor = mix(mix(shade, color * uLightColor.rgb, lit) * (0.7 + 0.3 * open), color, uGloss.z);
#ifdef WithGloss
    vec3 toEye = normalize(uEye.xyz - world * uEye.w);
    vec3 right = normalize(cross(toEye, uViewUp.xyz));
    vNormal = vec4(dot(normal, right), dot(normal, cross(right, toEye)), dot(normal, toEye), open * open);
#endif
}
#endif

void main() {
    mat3x4 rows = PoseRows();
    vec3 world = vec4(aPosition, 1.0) * rows;
    gl_Position = uWorldToClip * vec4(world, 1.0);
    vec4 color = aColor * aTint;
#ifdef WithToy
    Light(rows, world, color.rgb);
#else
    vColor = color.rgb;
#endif
#ifdef WithBlended
    vAlpha = color.a;
#endif
#ifdef WithUv
    vUv = (aUv * aUvRect.xy + aUvRect.zw) * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef WithLightmapped
    vLightmapUv = aUv * uLightmapTransform.xy + uLightmapTransform.zw;
#endif
#ifdef WithFog
    vFogDepth = FogDepth(world);
#endif
}
)glsl";

// Pictures are premultiplied. A blended one is divided by its alpha because the last line
// multiplies by it again; an opaque one is laid over white, so its empty texels show the plain
// vertex colour. With uSurface.z at 0 the fog colour and the output's alpha are both 0, so an
// additive shape fades out in fog and covers nothing.
inline constexpr const char* MeshFragmentStage = R"glsl(
uniform mediump sampler2D uPicture;
uniform mediump sampler2D uLightmap;
out vec4 oColor;

#ifdef WithGloss
vec3 Gloss() {
    vec3 normal = normalize(vNormal.xyz);
    float edge = 1.0 - abs(normal.z);
    float rim = edge * edge * uGloss.y * max(0.35 + 0.65 * normal.y, 0.0);
    float facing = max(dot(normal, uGlint.xyz), 0.0);
    float sheen = facing * facing;
    sheen *= sheen;
    sheen *= sheen;
    float glint = (1.3 * smoothstep(0.95, 0.995, facing) + 0.4 * sheen) * uGloss.x;
    return (rim + glint) * vNormal.w * (0.55 + 0.6 * vColor);
}
#endif

void main() {
    vec4 paint = vec4(1.0);
#ifdef WithTextured
    paint = texture(uPicture, vUv);
#ifdef WithBlended
    paint.rgb /= max(paint.a, 0.001);
#else
    paint.rgb += 1.0 - paint.a;
#endif
#endif
#ifdef WithLightmapped
    paint.rgb *= texture(uLightmap, vLightmapUv).rgb;
#endif
#ifdef WithSoftDisc
    vec2 fromMiddle = vUv * 2.0 - 1.0;
    float inside = max(1.0 - dot(fromMiddle, fromMiddle), 0.0);
    paint.a *= inside * inside * (3.0 - 2.0 * inside);
#endif

    vec3 color = vColor * paint.rgb;
#ifdef WithGloss
    color += Gloss();
#endif
#ifdef WithFog
    color = mix(color, uFogColor.rgb * uSurface.z, FogShare(vFogDepth));
#endif
#ifdef WithBlended
    oColor = vec4(min(color, 1.0), uSurface.z) * (vAlpha * paint.a);
#else
    oColor = vec4(color, 1.0);
#endif
}
)glsl";

// Here vColor includes alpha and is already multiplied by it, unlike the mesh's. The z of vUv
// comes from aEdge, so glyphs can differ in their threshold.
inline constexpr const char* FlatVaryings = R"glsl(
VARYING vec4 vColor;
#if defined(WithTextured) || defined(WithGlyphs)
#define WithUv
VARYING vec3 vUv;  // z: the value of the distance field at which a glyph ends
#endif
)glsl";

// Tints are multiplied by alpha before they are interpolated, so a corner with alpha 0 lends no
// hue to the rest. (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
inline constexpr const char* FlatVertexStage = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aEdge;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;

void main() {
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    vColor = vec4(aTint.rgb * aTint.a, aTint.a);
#ifdef WithUv
    vUv = vec3(aUv, aEdge);
#endif
#ifdef WithFog
    vFogDepth = FogDepth(aPosition);
#endif
}
)glsl";

// For glyphs vUv counts texels, and pixel is how far the distance field changes over one screen
// pixel, which sets the width of the soft edge. The cap of 2 * vUv.z keeps a field of 0 fully
// transparent however small the text: (0 - e) / (2 * e) + 0.5 = 0. So aEdge must be above 0.
// Cutout compares with half of vColor.a, not with 0.5, so a faded shape keeps its outline.
inline constexpr const char* FlatFragmentStage = R"glsl(
uniform mediump sampler2D uPicture;
uniform vec4 uUvTransform;  // For glyphs. xy: 1 / the atlas's size; z: how much the field changes over a texel
out vec4 oColor;

void main() {
    vec4 color = vColor;
#ifdef WithTextured
    color *= texture(uPicture, vUv.xy, -0.45);
#endif
#ifdef WithGlyphs
    vec4 footprint = vec4(dFdx(vUv.xy), dFdy(vUv.xy));
    float pixel = min(sqrt(0.5 * dot(footprint, footprint)) * uUvTransform.z, 2.0 * vUv.z);
    color *= clamp((texture(uPicture, vUv.xy * uUvTransform.xy).r - vUv.z) / pixel + 0.5, 0.0, 1.0);
#endif
#ifdef WithCutout
    if (color.a < 0.5 * vColor.a)
        discard;
#endif
#ifdef WithFog
    color.rgb = mix(color.rgb, uFogColor.rgb * color.a, FogShare(vFogDepth));
#endif
    oColor = color;
}
)glsl";

}  // namespace ShaderSource

}  // namespace throng
