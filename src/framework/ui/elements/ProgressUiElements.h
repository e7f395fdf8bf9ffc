#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace throng {

class Image;
class TextUniversal;

/// Shows a progress from 0 to 1 in some way.
class ProgressUiElementBase : public Component {
public:
    virtual void ApplyProgress(float progress) = 0;
};

/// Shows progress as an image's fill.
class ImageProgressUiElement : public ProgressUiElementBase {
public:
    void Describe(Fields& fields) override;

    void ApplyProgress(float progress) override;

private:
    Ref<Image> _progressImage;
};

/// Shows progress in whole percent.
class TextProgressUiElement : public ProgressUiElementBase {
public:
    void Describe(Fields& fields) override;

    void ApplyProgress(float progress) override;

private:
    Ref<TextUniversal> _progressText;
    std::string _textFormat = "{0}%";
};

}  // namespace throng
