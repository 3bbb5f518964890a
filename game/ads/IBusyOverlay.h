// The short full-screen "busy" panel shown before an interstitial and by other waits: a
// spinner and a status text. Its look belongs to the screens.
#pragma once

#include <string>

namespace VUzizuzezo::Ads {

class IBusyOverlay {
public:
    virtual ~IBusyOverlay() = default;
    // Set from Show until HideNow.
    virtual bool IsStarted() const = 0;
    virtual void Show(const std::string& text) = 0;
    virtual void HideNow() = 0;
};

}  // namespace VUzizuzezo::Ads
