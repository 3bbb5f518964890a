/*
 * Collects facts about the app, the device and the player, and turns them into a "mailto:" link.
 * ForThisDevice does the reading and fills the fields; Subject, Body and Link then work from those
 * fields alone, so a mail filled by hand gives the same text on any machine. Link escapes the
 * subject and the body separately and joins them.
 */
#include "game/screens/FeedbackMail.h"

#include <sys/utsname.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "game/ads/AdsManager.h"
#include "game/data/GameData.h"
#include "game/levels/Constant.h"
#include "game/screens/SceneLookup.h"

namespace {

constexpr int BLANK_LINES = 5;
constexpr const char* UNKNOWN = "Unknown";
// The locale variables, most specific first.
constexpr std::array<const char*, 4> LOCALE_VARIABLES{"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"};
// Searched in order by language code alone; a code not listed here is reported as it stands, so
// "sv_SE" gives "sv".
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> LANGUAGES{{
    {"ar", "Arabic"},     {"cs", "Czech"},    {"da", "Danish"}, {"de", "German"},  {"en", "English"},
    {"es", "Spanish"},    {"fi", "Finnish"},  {"fr", "French"}, {"hi", "Hindi"},   {"id", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"}, {"nl", "Dutch"},   {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"},  {"th", "Thai"},   {"tr", "Turkish"}, {"vi", "Vietnamese"},
}};
constexpr const char* MODEL_FILE = "/sys/devices/virtual/dmi/id/product_name";

// The ranges are spelled out so that the answer does not depend on the C locale, as std::isalnum
// would.
bool IsUnreserved(unsigned char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    return letter || digit || c == '-' || c == '_' || c == '.' || c == '~';
}

// The language part of a locale name: "de" of "de_AT.UTF-8".
std::string_view LanguageCode(std::string_view locale) {
    // The colon ends the first entry of a list such as "de:en". With no separator the search gives
    // npos, and substr then returns the whole name.
    const std::size_t end = locale.find_first_of("_.@:");
    return locale.substr(0, end);
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but whitespace becomes empty, which DeviceModel treats as no model.
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool AdsRemoved() {
    const VUzizuzezo::Ads::AdsManager* ads = SceneLookup::Existing<VUzizuzezo::Ads::AdsManager>();
    // Without an ads manager in the scene the mail reports ads as not removed.
    return ads && ads->IsAdsRemoved();
}

}  // namespace

FeedbackMail FeedbackMail::ForThisDevice() {
    FeedbackMail mail;
    mail.productName = std::string(Constant::PRODUCT_NAME);
    mail.version = std::string(Constant::APP_VERSION);
    mail.language = SystemLanguage();
    mail.model = DeviceModel();
    mail.system = OperatingSystem();
    mail.adsRemoved = AdsRemoved();
    // A stored level of 4 is reported as 5.
    mail.level = GameData::GetCurrentLevel() + 1;
    return mail;
}

std::string FeedbackMail::Subject() const { return productName + " - Feedback"; }

std::string FeedbackMail::Body() const {
    // The blank lines come first, leaving the player room to write above the details.
    std::string body(BLANK_LINES, '\n');
    body += "App name: " + productName + "\n";
    body += "Version: " + version + "\n";
    body += "Language: " + language + "\n";
    body += "Model: " + model + "\n";
    body += "System version: " + system + "\n";
    body += std::string("Ads Status: ") + (adsRemoved ? "Disable" : "Enable") + "\n";
    body += "Current Level: " + std::to_string(level);
    return body;
}

std::string FeedbackMail::Link(std::string_view address) const {
    // Only the subject and body are escaped, so an "&" in them cannot start a new field. The
    // address goes in as given and must already be fit for a link.
    return "mailto:" + std::string(address) + "?subject=" + Escape(Subject()) + "&body=" + Escape(Body());
}

std::string FeedbackMail::Escape(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string escaped;
    for (const char raw : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and the shift below
        // would give a bad index. As unsigned, its halves 12 and 3 give "%C3".
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            escaped += raw;
        } else if (c == ' ') {
            // Form escaping's "+" would reach the mail as it is.
            escaped += "%20";
        } else {
            escaped += '%';
            escaped += HEX[c >> 4];
            escaped += HEX[c & 0x0F];
        }
    }
    return escaped;
}

std::string FeedbackMail::SystemLanguage() {
    for (const char* variable : LOCALE_VARIABLES) {
        const char* value = std::getenv(variable);
        // A variable set to an empty text counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        const std::string_view code = LanguageCode(value);
        for (const auto& [known, name] : LANGUAGES) {
            if (code == known) return std::string(name);
        }
        // "C" and "POSIX" name no language; an unknown code is still better than nothing.
        if (code == "C" || code == "POSIX") continue;
        return std::string(code);
    }
    return UNKNOWN;
}

std::string FeedbackMail::DeviceModel() {
    std::ifstream file(MODEL_FILE);
    std::string model;
    if (file && std::getline(file, model)) model = Trimmed(model);
    // A missing file or a blank first line leaves the model empty, and the machine type from
    // uname, such as "x86_64", takes its place.
    if (!model.empty()) return model;
    utsname system{};
    if (uname(&system) == 0) return system.machine;
    return UNKNOWN;
}

std::string FeedbackMail::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return UNKNOWN;
    return std::string(system.sysname) + " " + system.release;
}
