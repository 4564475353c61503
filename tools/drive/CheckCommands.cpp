// The commands that look at the game.

#include "Driver.h"
#include "Engine/Core/Application.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Text/Culture.h"
#include "Modules/Localization/Localization.h"
#include "ScreenView.h"

namespace Tandwick {
namespace {

/// Something that may be true of the game, and its wording for messages.
struct Claim {
    std::function<bool()> holds;
    std::string wording;
    /// What `until` does once it holds.
    std::function<void()> settle = [] {};
};

// A float other than zero wins. Otherwise the stored text is used, with the whole number as its
// fallback, so a script can compare any kind of preference as text.
std::string PreferenceText(const std::string& key) {
    if (const float number = Preferences::GetFloat(key); number != 0.0f) {
        return fmt::to_string(number);
    }
    return Preferences::HasKey(key) ? Preferences::GetString(key, fmt::to_string(Preferences::GetInt(key))) : "";
}

// The claim looks for the first line that contains the text; the index equals the number of lines
// when there is none. Settling forgets everything up to and including that line: a match at index
// 3 drops four lines, so the next wait for the same text needs a later line.
Claim LogClaim(Driver& driver, const std::string& text) {
    const auto linesBefore = [&driver, text] {
        const auto hasText = [&](const std::string& line) { return line.find(text) != line.npos; };
        return static_cast<std::size_t>(std::ranges::find_if(driver.LogLines(), hasText) - driver.LogLines().begin());
    };
    // The lambdas hold their own copy of the text, as the claim outlives this call. Only the
    // driver is held by reference.
    return {[=, &driver] { return linesBefore() < driver.LogLines().size(); },
            fmt::format("log line with \"{}\"", text), [=, &driver] { driver.ForgetLog(linesBefore() + 1); }};
}

/// A number such as "8.63" as the current language writes it, with as many decimals: "8,63" in German.
std::string AsTheLanguageWrites(const std::string& number) {
    // For "8.63" the point is at 1 and the size is 4, so there are 4 - 1 - 1 = 2 decimals. Without
    // a point there are none.
    const std::size_t point = number.find('.');
    const int decimals = point == number.npos ? 0 : static_cast<int>(number.size() - point - 1);
    try {
        return Culture::ForLanguage(Localization::language().id).Number(std::stod(number), decimals);
    } catch (const std::logic_error&) {
        // Both errors of std::stod, for a text that is no number and for one out of range, are
        // logic errors and end up here.
        throw CommandError("expected a number such as 8.63");
    }
}

// Reads the words now but leaves the check to a function that can be called again and again, so
// the lambdas copy the words that they need.
Claim ParsePositiveClaim(Driver& driver, Arguments& arguments) {
    const std::string kind = arguments.Word();
    if (kind == "overflow") {
        return {[] { return !ScreenView::OverflowingTexts().empty(); }, "text that overflows"};
    }
    if (kind == "touching") {
        return {[] { return !ScreenView::TextsTouchingControls().empty(); }, "text that touches a control"};
    }
    // The two kinds above take no subject and must return before this line, which throws when no
    // word is left.
    const std::string subject = arguments.Word();
    const std::string wording = fmt::format("{} \"{}\"", kind, subject);
    if (kind == "scene") {
        return {[=] { return SceneManager::Get().IsOpen(subject); }, wording};
    }
    if (kind == "text") {
        return {[=] { return ScreenView::ShowsText(subject); }, wording};
    }
    if (kind == "number") {
        // The number is worded anew at each check, so it follows a change of language during a
        // wait, and a malformed one throws only at the first check.
        return {[=] { return ScreenView::ShowsText(AsTheLanguageWrites(subject)); }, wording};
    }
    if (kind == "sprite") {
        return {[=] { return ScreenView::ShowsSprite(subject); }, wording};
    }
    if (kind == "tappable") {
        return {[=] { return ScreenView::FindTappable(subject).has_value(); }, wording};
    }
    if (kind == "log") {
        return LogClaim(driver, subject);
    }
    if (kind == "clipboard") {
        return {[=] { return Application::Clipboard().find(subject) != subject.npos; }, wording};
    }
    if (kind == "pref") {
        const std::string part = arguments.Word();
        // Asking for the key first keeps one that is not set from matching, whatever part is
        // looked for.
        return {[=] { return Preferences::HasKey(subject) && PreferenceText(subject).find(part) != part.npos; },
                fmt::format("{} with \"{}\"", wording, part)};
    }
    throw CommandError("expected one of: scene text number sprite overflow touching tappable log clipboard pref");
}

Claim ParseClaim(Driver& driver, Arguments& arguments) {
    const bool isNegated = arguments.Take("no");
    Claim claim = ParsePositiveClaim(driver, arguments);
    // The negated claim keeps the default settling, which does nothing, so waiting for the end of
    // a log line forgets no lines. The wording becomes, for instance: end to the scene "Menu".
    return isNegated ? Claim{std::not_fn(claim.holds), "end to the " + claim.wording} : claim;
}

// Settles only after the wait has returned, when the claim has held.
void Until(Driver& driver, Arguments& arguments) {
    const Claim claim = ParseClaim(driver, arguments);
    driver.RunUntil(claim.holds, claim.wording);
    claim.settle();
}

// Checks once, without running a frame, and does not settle: a log line found here is still there
// for a later wait.
void Expect(Driver& driver, Arguments& arguments) {
    if (!ParseClaim(driver, arguments).holds()) {
        throw CommandError(fmt::format("it is not so; the screen: {}", ScreenView::Dump()));
    }
}

void Forget(Driver& driver, Arguments&) {
    driver.ForgetLog(driver.LogLines().size());
}

void Shot(Driver& driver, Arguments& arguments) {
    Graphics::Capture().SavePng(driver.ShotPath(arguments.Word()));
}

void Dump(Driver&, Arguments&) {
    fmt::print("{}\n", ScreenView::Dump());
}

void Pref(Driver&, Arguments& arguments) {
    const std::string key = arguments.Word();
    fmt::print("{} = {}\n", key, Preferences::HasKey(key) ? PreferenceText(key) : "(not set)");
}

// Constructing the array registers the commands while the program's globals are initialized. The
// registry keeps only views of the names, so they have to be literals or live as long.
const Command kCommands[] = {
    {"until", Until}, {"expect", Expect}, {"forget", Forget}, {"shot", Shot}, {"dump", Dump}, {"pref", Pref},
};

}  // namespace
}  // namespace Tandwick
