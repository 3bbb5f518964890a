// The feedback mail the settings popup opens: a "mailto:" link to the support address whose
// subject names the app and whose body, below room for the player's words, lists what support
// needs to know (app, version, language, device, system, ads status, level).
#pragma once

#include <string>
#include <string_view>

class FeedbackMail {
public:
    std::string productName;
    std::string version;
    std::string language;
    std::string model;
    std::string system;
    // The no-ads entitlement is held.
    bool adsRemoved = false;
    // The level as the player sees it (the profile's level + 1).
    int level = 1;

    // This app, this device and the player's profile now.
    static FeedbackMail ForThisDevice();

    std::string Subject() const;
    std::string Body() const;
    // "mailto:<address>?subject=<escaped subject>&body=<escaped body>".
    std::string Link(std::string_view address) const;

    // URL escaping: UTF-8 bytes outside letters, digits and "-_.~" as %XX, spaces as "%20"
    // (not "+", which mail clients show as it is).
    static std::string Escape(std::string_view text);

    // The system's language by name ("English"), from the locale settings; "Unknown" when none
    // is set.
    static std::string SystemLanguage();
    static std::string DeviceModel();
    static std::string OperatingSystem();
};
