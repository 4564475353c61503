// The "platform" command, which sets the stage on the embedded platform. docs/architecture.md lists its forms.

#include "Driver.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"

namespace Tandwick {
namespace {

using Orvane::Period;
using Kind = Orvane::ProfileStore::Kind;

constexpr const char* kSaveSlot = "main_save";

Orvane::EmbeddedPlatform& Platform() {
    return Orvane::EmbeddedPlatform::Get();
}

/// The id of the player of that name, who is made if there is none.
std::string PlayerNamed(std::string_view handle, Kind kind) {
    // The kind matters only for a player who is made now; a known one keeps the kind it had.
    const std::optional<Orvane::Profile> known = Platform().profiles().FindByHandle(handle);
    return (known ? *known : Platform().profiles().Add(handle, kind)).playerId;
}

/// Who is playing, or will be.
std::string OwnId() {
    return Platform().DefaultProfile().playerId;
}

// Players.

void AddProfile(Driver&, Arguments& arguments) {
    const std::string id = PlayerNamed(arguments.Word(), Kind::Local);
    if (arguments.Take("language")) {
        Platform().profiles().SetPreferredLanguage(id, arguments.Word());
    }
}

void Switch(Driver&, Arguments& arguments) {
    const std::string handle = arguments.Word();
    const std::string id = PlayerNamed(handle, Kind::Local);
    // PlayerNamed may have found a rival, whom it does not turn into a local player. A handle new
    // to the platform was just added as local and passes.
    if (std::ranges::count(Platform().profiles().LocalProfiles(), id, &Orvane::Profile::playerId) == 0) {
        throw CommandError(fmt::format("{} is a rival, and has no profile on this machine", handle));
    }
    Platform().SwitchPlayer(id);
}

void LogOut(Driver&, Arguments&) {
    Platform().SwitchPlayer("");
}

template <bool IsFriend>
void SetFriend(Driver&, Arguments& arguments) {
    // An unknown handle is added as a rival, so a friend needs no command of its own first.
    Platform().SetFriend(OwnId(), PlayerNamed(arguments.Word(), Kind::Rival), IsFriend);
}

// Boards.

void DefineBoard(Driver&, Arguments& arguments) {
    // Braced initializers run in order, so the first word is the board's name and the second its
    // stat.
    Platform().DefineBoard({.name = arguments.Word(), .statName = arguments.Word()});
}

/// The game defines its boards while it starts, so this may have to wait.
std::string TakeBoard(Driver& driver, Arguments& arguments) {
    std::string board = arguments.Word();
    // Runs frames until the board is there and throws when patience runs out. Submit relies on
    // this, since it reads the board's stat without checking for it.
    driver.RunUntil([&] { return Platform().boards().StatOf(board).has_value(); }, "board of that name");
    return board;
}

Period TakePeriod(Arguments& arguments) {
    // Looks only at the next argument, so it must be called after the required ones have been
    // taken.
    return arguments.Take("previous") ? Period::Previous : Period::Current;
}

void Submit(const std::string& board, const std::string& playerId, std::int64_t score, Period period) {
    // Crowd computes in 64 bits, so a sum that is too large arrives here whole: 2,000,000,000 + 10
    // * 100,000,000 is 3,000,000,000, above the limit of 2,147,483,647, and is refused instead of
    // wrapping.
    if (!std::in_range<std::int32_t>(score)) {
        throw CommandError(fmt::format("the score {} does not fit into 32 bits", score));
    }
    const Orvane::StatRecord record{*Platform().boards().StatOf(board), static_cast<std::int32_t>(score)};
    // Dated by the platform's time, not by the device's clock, which "skew" can move away from it.
    Platform().boards().Submit(playerId, record, ServiceConditions::Get().Now(), period);
}

void Score(Driver& driver, Arguments& arguments) {
    const std::string board = TakeBoard(driver, arguments);
    const std::string id = PlayerNamed(arguments.Word(), Kind::Rival);
    const int score = arguments.Integer();
    Submit(board, id, score, TakePeriod(arguments));
}

/// The same index is the same rival on every board.
std::string RivalName(int index) {
    static constexpr std::array kFirst{"Amber", "Brisk", "Cosy",  "Dizzy", "Early", "Fuzzy", "Glad",
                                       "Hazel", "Inky",  "Jolly", "Keen",  "Lucky", "Misty"};
    static constexpr std::array kSecond{"Acorn",  "Bobbin",  "Crumb",  "Fern",  "Marble", "Moth",
                                        "Otter",  "Pebble",  "Quill",  "Robin", "Spool",  "Tassel",
                                        "Teapot", "Thimble", "Toffee", "Wren",  "Yarn"};
    // The 13 first and 17 second words have no common factor, so stepping through both lists at
    // once meets each of the 221 pairs once before a round ends. Index 20 is HazelFern, and 221 is
    // AmberAcorn2. List lengths with a common factor would repeat names within a round.
    const std::size_t round = index / (kFirst.size() * kSecond.size());
    return fmt::format("{}{}{}", kFirst[index % kFirst.size()], kSecond[index % kSecond.size()],
                       round == 0 ? "" : std::to_string(round + 1));
}

void Crowd(Driver& driver, Arguments& arguments) {
    const std::string board = TakeBoard(driver, arguments);
    const int count = arguments.Integer();
    // 64 bits wide, so that index * step below is computed without overflowing an int. A negative
    // step counts down: 3 rivals from 100 by -10 score 100, 90 and 80.
    const std::int64_t first = arguments.Integer();
    const std::int64_t step = arguments.Integer();
    // Both options are read before the loop and in this order, so "previous" has to come before
    // "friends".
    const Period period = TakePeriod(arguments);
    const bool areFriends = arguments.Take("friends");
    for (int index = 0; index < count; ++index) {
        // A second crowd meets the same rivals again, so one set of players can fill several
        // boards.
        const std::string id = PlayerNamed(RivalName(index), Kind::Rival);
        Submit(board, id, first + index * step, period);
        if (areFriends) {
            Platform().SetFriend(OwnId(), id, true);
        }
    }
}

void LogStandings(Driver& driver, Arguments& arguments) {
    const std::string board = TakeBoard(driver, arguments);
    const auto entries =
        Platform().boards().Standings(board, OwnId(), ServiceConditions::Get().Now(), TakePeriod(arguments));
    Log::Info("{} has {} players", board, entries->size());
    for (const Orvane::BoardEntry& entry : *entries) {
        Log::Info("{}. {} {}", entry.rank, entry.profile.handle, entry.score);
    }
}

// The cloud slot, as another device would use it.

void Cloud(Driver&, Arguments& arguments) {
    // 33,554,432, the limit given to Gunzip when the slot is printed.
    constexpr std::size_t kLongestShown = 1 << 25;
    Orvane::BlobStore& blobs = Platform().blobs();
    const Orvane::BlobStore::Slot slot{OwnId(), kSaveSlot};
    if (arguments.Take("put")) {
        blobs.ChangeElsewhere(slot, Gzip(arguments.Word()));
    } else if (arguments.Take("garble")) {
        // Two bytes are shorter than a gzip header, so the slot holds something that cannot be
        // unpacked.
        blobs.ChangeElsewhere(slot, Bytes{0xBA, 0xD0});
    } else if (arguments.Take("touch")) {
        // Writes back what is there, so the slot changes from elsewhere while its contents stay
        // the same.
        blobs.ChangeElsewhere(slot, blobs.ReadElsewhere(slot));
    } else if (arguments.Take("clear")) {
        blobs.ChangeElsewhere(slot, std::nullopt);
    } else {
        const std::optional<Bytes> blob = blobs.ReadElsewhere(slot);
        // Tells three cases apart: no blob is "empty", one that does not unpack is "garbled", and
        // otherwise the text itself is printed.
        Log::Info("cloud: {}", blob ? Gunzip(*blob, kLongestShown).value_or("garbled") : "empty");
    }
}

// The connection.

std::vector<PlatformService> TakeServices(Arguments& arguments) {
    static constexpr auto kServices = Enumerators<PlatformService>();
    const std::string name = arguments.Word();
    std::vector<PlatformService> services;
    for (const auto& [serviceName, service] : kServices) {
        // "all" matches at every turn and so collects each service; a name collects only its own,
        // and an unknown one leaves the list empty for the error below.
        if (name == serviceName || name == "all") {
            services.push_back(service);
        }
    }
    if (services.empty()) {
        throw CommandError(fmt::format("expected 'all' or one of: {}", fmt::join(kServices | std::views::keys, " ")));
    }
    return services;
}

void Delay(Driver&, Arguments& arguments) {
    // Both arguments are read before the loop, so a wrong name or number throws before any service
    // has changed.
    const std::vector<PlatformService> services = TakeServices(arguments);
    const auto seconds = static_cast<float>(arguments.Number());
    for (const PlatformService service : services) {
        ServiceConditions::Get().SetDelay(service, seconds);
    }
}

void Fail(Driver&, Arguments& arguments) {
    const std::vector<PlatformService> services = TakeServices(arguments);
    const int code = arguments.IsEmpty() ? Orvane::ErrorCode::kNetwork : arguments.Integer();
    // Tested again after the code was taken: "fail all" has neither, "fail all 5" has a code, and
    // "fail all 5 3" also limits the failure to 3 calls.
    const std::optional<int> calls = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Integer());
    for (const PlatformService service : services) {
        ServiceConditions::Get().Fail(service, code, calls);
    }
}

void Restore(Driver&, Arguments& arguments) {
    for (const PlatformService service : TakeServices(arguments)) {
        ServiceConditions::Get().Restore(service);
    }
}

/// Turns the device's clock, and only that, as a player who wants tomorrow's level would.
void Skew(Driver& driver, Arguments& arguments) {
    const TimeSpan lead = TimeSpan::FromSeconds(arguments.Number());
    // Counted from the platform's time rather than the device's clock, so leads do not add up:
    // 86400 puts the device a day ahead, and a later 0 brings it back.
    driver.Clocks().SetWall((ServiceConditions::Get().Now() + lead).ToTimePoint());
    ServiceConditions::Get().SetDeviceClockLead(lead);
}

// The sheets, opened as the game would.

void Show(Driver& driver, Arguments& arguments) {
    // A sheet needs a running game, and this may be the script's first command. No frame is run
    // here, so that is left to the next command.
    driver.Launch();
    if (arguments.Take("share")) {
        Platform().ShowShareModal({.message = arguments.Word()});
    } else if (arguments.Take("social")) {
        Platform().ShowSocialModal(PlayerNamed(arguments.Word(), Kind::Rival));
    } else {
        throw CommandError("expected 'share' or 'social'");
    }
}

void RunPlatformCommand(Driver& driver, Arguments& arguments) {
    static const std::map<std::string, Command::Action> kForms{
        {"profile", AddProfile},        {"switch", Switch},     {"logout", LogOut}, {"friend", SetFriend<true>},
        {"unfriend", SetFriend<false>}, {"board", DefineBoard}, {"score", Score},   {"crowd", Crowd},
        {"standings", LogStandings},    {"cloud", Cloud},       {"delay", Delay},   {"fail", Fail},
        {"restore", Restore},           {"skew", Skew},         {"show", Show},
    };
    // The first word picks the form, which reads the rest from the same arguments. Words left over
    // are reported by the driver's RunLine, so the forms do not check for them.
    const auto form = kForms.find(arguments.Word());
    if (form == kForms.end()) {
        throw CommandError(fmt::format("expected one of: {}", fmt::join(kForms | std::views::keys, " ")));
    }
    form->second(driver, arguments);
}

const Command kCommand("platform", RunPlatformCommand);

}  // namespace
}  // namespace Tandwick
