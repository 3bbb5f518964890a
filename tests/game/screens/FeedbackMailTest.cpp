// The feedback mail link: subject, body lines and the escaping mail clients read.
#include "game/screens/FeedbackMail.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessHarness.h"
#include "game/data/GameData.h"
#include "game/levels/Constant.h"

namespace {

// Builds a mail with fixed values so that the whole link can be compared character by character,
// while the device test fills one from the running engine and checks the parts it can predict.
// Between them the cases cover both ads states: removed reads as Disable, not removed as Enable.
FeedbackMail Sample() {
    FeedbackMail mail;
    mail.productName = "Brimvale";
    mail.version = "0.1.0";
    mail.language = "English";
    mail.model = "Pixel 7";
    mail.system = "Android 14";
    mail.adsRemoved = true;
    mail.level = 12;
    return mail;
}

TEST(FeedbackMailTest, TheLinkCarriesTheEscapedSubjectAndBody) {
    const std::string link = Sample().Link("help@example.com");
    EXPECT_EQ(link,
              "mailto:help@example.com?subject=Brimvale%20-%20Feedback&body=%0A%0A%0A%0A%0A"
              "App%20name%3A%20Brimvale%0AVersion%3A%200.1.0%0ALanguage%3A%20English%0A"
              "Model%3A%20Pixel%207%0ASystem%20version%3A%20Android%2014%0AAds%20Status%3A%20Disable%0A"
              "Current%20Level%3A%2012");
}

TEST(FeedbackMailTest, EscapingKeepsOnlyUnreservedCharactersAndNeverWritesAPlus) {
    // Escaping works on bytes, so the two UTF-8 bytes of the accented letter become %C3%A9. A
    // space becomes %20, and a real plus becomes %2B.
    EXPECT_EQ(FeedbackMail::Escape("a+b c&d=e?\xC3\xA9-_.~"), "a%2Bb%20c%26d%3De%3F%C3%A9-_.~");
}

TEST(FeedbackMailTest, ThisDeviceReportsTheShownLevelAndTheAdsStatus) {
    engine::HeadlessHarness harness;
    // The stored level counts from zero, so 4 is reported as level 5 both in the field and in the
    // body.
    GameData::SetCurrentLevel(4);
    const FeedbackMail mail = FeedbackMail::ForThisDevice();
    EXPECT_EQ(mail.level, 5);
    EXPECT_EQ(mail.productName, Constant::PRODUCT_NAME);
    EXPECT_FALSE(mail.language.empty());
    EXPECT_FALSE(mail.system.empty());
    EXPECT_NE(mail.Body().find("Ads Status: Enable\nCurrent Level: 5"), std::string::npos);
}

}  // namespace
