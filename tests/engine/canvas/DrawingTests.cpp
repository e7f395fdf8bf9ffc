/*
 * Checks what the canvases hand to the renderer, without looking at pixels. Record raises the
 * overlay event of the render world on a fresh recorder, which keeps the drawing calls as short
 * strings and gathers the vertices. A test shows a small canvas, records it, then compares the
 * strings in order or weighs the triangles. Because a recording starts out empty, one test can
 * record again after a change.
 */
#include "CanvasTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

using testing::ElementsAre;

/// Keeps what the canvases hand to the renderer.
struct Recording final : OverlayList {
    Ref<Camera> GetCamera() const override { return UiSpace::GetCamera(); }
    // A clip holds for the triangles that come after it, so the last one given decides their
    // label.
    void SetClip(const OverlayClip& clip) override { Clip = clip; }
    void AddTriangles(const Texture*, std::span<const OverlayVertex> vertices) override {
        Vertices.insert(Vertices.end(), vertices.begin(), vertices.end());
        Calls.push_back(Clip.Mask == MaskUse::None ? "image"
                                                   : fmt::format("{} {}", EnumName(Clip.Mask), Clip.MaskLevel));
    }
    void AddText(const TextLayout&, const TextPaint&, const Matrix4&) override { Calls.emplace_back("text"); }
    void AddRenderer(Renderer& renderer, float alpha) override {
        Calls.push_back(fmt::format("{} {}", renderer.Name(), alpha));
    }

    /// The area of all triangles, and their centre of gravity.
    std::pair<float, Vector2> Mass() const {
        float area = 0;
        Vector2 moment;
        // Three vertices in a row make one triangle. Its middle counts in proportion to its area,
        // so the result does not depend on how a shape is cut up.
        for (std::size_t i = 0; i < Vertices.size(); i += 3) {
            const Vector3 a = Vertices[i].Position, b = Vertices[i + 1].Position, c = Vertices[i + 2].Position;
            const float part = glm::length(glm::cross(b - a, c - a)) / 2;
            area += part;
            moment += Vector2(a + b + c) / 3.0f * part;
        }
        return {area, moment / area};
    }

    OverlayClip Clip;
    std::vector<OverlayVertex> Vertices;
    std::vector<std::string> Calls;
};

Recording Record() {
    Recording recording;
    EngineState<RenderWorld>().OnDrawOverlay.Raise(recording);
    return recording;
}

using Drawing = CanvasTest;

TEST_F(Drawing, ModelsTakeTheirPlaceAmongGraphicsAndADisabledCanvasDrawsNothing) {
    Show(R"(
      - name: Popup
        components: {Canvas: {}, CanvasGroup: {alpha: 0.5}, Image: {}}
        children:
          - {name: Hat, components: {MeshRenderer: {}}}
          - {name: Title, components: {Text: {text: a}}})");
    // The mesh is drawn between its parent's image and its later sibling's text, with the alpha of
    // the group above it.
    EXPECT_THAT(Record().Calls, ElementsAre("image", "Hat 0.5", "text"));
    EXPECT_EQ(Record().Vertices.at(0).Tint.a, 0.5f);
    EXPECT_TRUE(Get<Renderer>("Hat").IsInOverlay());

    Get<Canvas>("Popup").SetEnabled(false);
    EXPECT_THAT(Record().Calls, ElementsAre());
    EXPECT_TRUE(Named("Hat").IsActive());
}

TEST_F(Drawing, NestedAndInvertedMasksAreRaisedAndLoweredAroundWhatTheyHold) {
    Show(R"(
      - name: Outer
        components: {Image: {}, Mask: {}}
        children:
          - name: Hole
            components: {Image: {}, Mask: {showGraphic: false}}
            children: [{name: Shade, components: {Image: {invertMask: true}}}]
          - {name: Content, components: {Image: {}}}
      - {name: After, components: {Image: {}}})");

    // Outer draws its image and raises level 0 to 1. Hole hides its graphic, so it only raises 1
    // to 2. Shade inverts the mask and draws outside level 2. Content is drawn after Hole has
    // lowered its level again, so it sees level 1, and After sees no mask.
    EXPECT_THAT(Record().Calls,
                ElementsAre("image", "Raise 0", "Raise 1", "Outside 2", "Lower 2", "Inside 1", "Lower 1", "image"));
}

TEST_F(Drawing, AFilledImageCoversItsShareFromTheRightSide) {
    Show("\n  - {name: Bar, components: {Image: {}}}");
    struct Case {
        FillMethod Method;
        float Amount;
        Vector2 Center;
    };
    // The bar spans -50 to 50 both ways. Filled by 0.3 from the left it ends at -20, with its
    // centre at -35. Clockwise filling starts at the top, so 0.75 leaves out the upper left
    // quarter, and the other three average to (25/3, -25/3).
    const Case cases[] = {
        {FillMethod::LeftToRight, 0.3f, {-35, 0}},     {FillMethod::RightToLeft, 0.3f, {35, 0}},
        {FillMethod::BottomToTop, 0.5f, {0, -25}},     {FillMethod::TopToBottom, 0.5f, {0, 25}},
        {FillMethod::Clockwise, 0.25f, {25, 25}},      {FillMethod::Clockwise, 0.75f, {25 / 3.0f, -25 / 3.0f}},
        {FillMethod::CounterClockwise, 0.5f, {-25, 0}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.Method));
        Get<Image>("Bar").SetFillMethod(each.Method);
        Get<Image>("Bar").SetFillAmount(each.Amount);
        const auto [area, center] = Record().Mass();
        EXPECT_NEAR(area, 100 * 100 * each.Amount, 1);
        EXPECT_LT(glm::distance(center, each.Center), 0.01f);
    }
}

}  // namespace

}  // namespace throng
