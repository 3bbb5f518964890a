// Overrides the sizes a layout group reads from a child (negative: not set), or takes the
// child out of the layout.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Holds plain values that LayoutUtility and the layout groups read when they measure, so setters
// trigger nothing by themselves. Each value falls back on its own: setting a minimum width leaves
// the preferred width to the group or graphic. While the element is disabled, all of it is
// disregarded.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }

    float MinWidth() const { return minWidth_; }
    void SetMinWidth(float value) { minWidth_ = value; }
    float MinHeight() const { return minHeight_; }
    void SetMinHeight(float value) { minHeight_ = value; }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }

private:
    bool ignoreLayout_ = false;
    // Zero is a real size and stops the fallback, so the unset default has to be below it.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace engine
