/*
 * Writes picture sheets and sound files into one output directory and returns 1 if a sheet or a
 * sound could not be written. RunShowcaseTool makes the directory, turns the tool arguments into a
 * set of names and asks Wanted about each section; the sections run in a fixed order, whatever the
 * order of the arguments. Pictures are drawn through a Presentation from Offscreen, attached to
 * the current engine and made to the size of its sheet. A failed file is reported, and the ones
 * after it are still tried.
 */
#include "app/tools/ShowcaseTool.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>

#include "app/Presentation.h"
#include "app/tools/showcase/IconSheet.h"
#include "app/tools/showcase/KindSheet.h"
#include "app/tools/showcase/UiSheet.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "game/content/objects/ObjectCatalogue.h"
#include "game/content/sound/SoundCatalogue.h"

namespace brimvale {
namespace {

// Pack sheets show this many packs, one per row.
constexpr int PACKS_PER_SHEET = 6;

// Returns null once the reason has been written to `err`, so callers need only give up with a 1.
// The command line is copied because just its target and size change.
std::unique_ptr<Presentation> Offscreen(const CommandLine& commandLine, int width, int height, std::ostream& err) {
    CommandLine offscreen = commandLine;
    offscreen.offscreen = true;
    offscreen.windowWidth = width;
    offscreen.windowHeight = height;
    std::string error;
    auto presentation = Presentation::Create(offscreen, false, error);
    if (!presentation) {
        err << "cannot render offscreen: " << error << "\n";
        return nullptr;
    }
    presentation->Attach(engine::Engine::Current());
    return presentation;
}

std::string Heading(const PackInfo& pack) {
    std::string heading = pack.name + " - " + pack.theme;
    if (!pack.color.empty()) heading += " (" + pack.color + ")";
    return heading;
}

// Measures the last page as it would be with the row added, and opens a new page if that is taller
// than a sheet. `pages` must already hold a page, since back() is called on it; DefaultPages
// starts with one empty page for this reason.
void AddToPages(std::vector<std::vector<KindSheetRow>>& pages, KindSheetRow row) {
    std::vector<KindSheetRow> grown = pages.back();
    grown.push_back(row);
    if (KindSheet::HeightFor(grown) > KindSheet::SHEET_HEIGHT) pages.emplace_back();
    pages.back().push_back(std::move(row));
}

// The default pack in rows of a sheet's width, then the tutorial's kinds under their heading.
std::vector<std::vector<KindSheetRow>> DefaultPages(const PackInfo& pack) {
    std::vector<ObjectKind> kinds = ObjectCatalogue::MakeKinds(pack);
    std::vector<std::vector<KindSheetRow>> pages(1);
    for (std::size_t i = 0; i < kinds.size(); i += KindSheet::COLUMNS) {
        KindSheetRow row;
        // The end is capped for the last row: with 8 columns and 19 kinds, the rows take 0 to 7, 8
        // to 15 and 16 to 18.
        auto end = kinds.begin() + static_cast<std::ptrdiff_t>(std::min(kinds.size(), i + KindSheet::COLUMNS));
        row.kinds.assign(kinds.begin() + static_cast<std::ptrdiff_t>(i), end);
        AddToPages(pages, std::move(row));
    }
    AddToPages(pages, {"Tutorial", ObjectCatalogue::MakeTutorialKinds()});
    return pages;
}

// An empty set selects everything. Otherwise the section's name or the pack's name is enough:
// "kinds" takes in all packs, a pack's name just that one.
bool Wanted(const std::set<std::string>& sections, const std::string& section, const std::string& pack = "") {
    if (sections.empty()) return true;
    if (sections.contains(section)) return true;
    return !pack.empty() && sections.contains(pack);
}

int WriteKindSheets(const CommandLine& commandLine, const std::set<std::string>& sections, const std::filesystem::path& dir,
                    std::ostream& out, std::ostream& err) {
    const auto& packs = ObjectCatalogue::Packs();
    // Asked before the offscreen target is made, so that a run for sounds alone needs no rendering
    // here.
    bool any = std::any_of(packs.begin(), packs.end(), [&](const PackInfo& p) { return Wanted(sections, "kinds", p.name); });
    if (!any) return 0;
    auto presentation = Offscreen(commandLine, KindSheet::WidthFor(), KindSheet::SHEET_HEIGHT, err);
    if (!presentation) return 1;
    int failures = 0;
    auto write = [&](const std::string& file, const std::string& title, const std::vector<KindSheetRow>& rows) {
        std::string path = (dir / file).string();
        if (KindSheet::Render(*presentation, title, rows, path)) {
            out << "wrote " << path << "\n";
        } else {
            err << "cannot write " << path << "\n";
            ++failures;
        }
    };
    if (Wanted(sections, "kinds", "Default")) {
        // The first pack in the catalogue is the default one and gets pages of its own, which is
        // why the loop over the other packs starts at 1.
        auto pages = DefaultPages(packs.front());
        for (std::size_t i = 0; i < pages.size(); ++i)
            write("kinds_default_" + std::to_string(i + 1) + ".png", "Default pack (" + std::to_string(i + 1) + "/" +
                  std::to_string(pages.size()) + ")", pages[i]);
    }
    // Filtered before it is split into sheets, so the chosen packs fill the sheets without gaps.
    // The pointers refer to the catalogue's own list.
    std::vector<const PackInfo*> chosen;
    for (std::size_t p = 1; p < packs.size(); ++p) {
        if (Wanted(sections, "kinds", packs[p].name)) chosen.push_back(&packs[p]);
    }
    // Eight chosen packs give two sheets: `first` is 0 and then 6, the file numbers are 1 and 2,
    // and the second sheet holds the last two packs.
    for (std::size_t first = 0; first < chosen.size(); first += PACKS_PER_SHEET) {
        std::vector<KindSheetRow> rows;
        std::size_t last = std::min(chosen.size(), first + PACKS_PER_SHEET);
        for (std::size_t p = first; p < last; ++p) rows.push_back({Heading(*chosen[p]), ObjectCatalogue::MakeKinds(*chosen[p])});
        write("kinds_packs_" + std::to_string(first / PACKS_PER_SHEET + 1) + ".png",
              "Packs " + chosen[first]->name + " to " + chosen[last - 1]->name, rows);
    }
    presentation.reset();
    return failures == 0 ? 0 : 1;
}

// Clip names are the game's own ("Sound -009"); keep them readable but safe as file names.
std::string FileNameFor(const std::string& clipName) {
    std::string name = clipName;
    for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative char values. A name such as
        // "Hit/Loud!" becomes "Hit_Loud_.wav".
        bool safe = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ' ' || c == '-' || c == '_' || c == '.';
        if (!safe) c = '_';
    }
    return name + ".wav";
}

int WriteSounds(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
    std::filesystem::path soundDir = dir / "sounds";
    std::error_code ec;
    std::filesystem::create_directories(soundDir, ec);
    std::ofstream list(soundDir / "list.txt");
    // Checked after the list is opened, so one message covers both a folder that could not be made
    // and a list that could not be opened.
    if (ec || !list) {
        err << "cannot write " << soundDir.string() << "\n";
        return 1;
    }
    int failures = 0;
    for (const std::string& name : SoundCatalogue::Names()) {
        auto clip = SoundCatalogue::Make(name);
        std::string file = FileNameFor(name);
        // A sound that cannot be made or written is skipped before its line is added, so the list
        // names only files whose writing succeeded.
        if (!clip || !clip->WriteWav((soundDir / file).string())) {
            err << "cannot write the sound " << name << "\n";
            ++failures;
            continue;
        }
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", clip->Length());
        list << name << "\t" << seconds << " s\t" << file << "\n";
    }
    out << "wrote " << SoundCatalogue::Names().size() << " sounds and " << (soundDir / "list.txt").string() << "\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace

int RunShowcaseTool(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    if (commandLine.out.empty()) {
        err << "usage: brimvale tool showcase --out DIR [kinds|icons|ui|sounds|PACK...]\n";
        return 2;
    }
    std::filesystem::path dir(commandLine.out);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        err << "cannot create " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    // As a set, repeated arguments count once.
    std::set<std::string> sections(commandLine.toolArgs.begin(), commandLine.toolArgs.end());
    int result = WriteKindSheets(commandLine, sections, dir, out, err);
    // Each sheet renders on an offscreen target of its own size, made after the last one went.
    auto sheet = [&](int width, int height, bool (*render)(Presentation&, const std::string&), const char* file) {
        std::string path = (dir / file).string();
        auto presentation = Offscreen(commandLine, width, height, err);
        if (!presentation) return 1;
        if (!render(*presentation, path)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
        out << "wrote " << path << "\n";
        return 0;
    };
    // Each result is 0 or 1, so |= keeps an earlier failure while the later sections still run.
    if (Wanted(sections, "icons")) result |= sheet(IconSheet::Width(), IconSheet::Height(), IconSheet::Render, "icons.png");
    if (Wanted(sections, "ui")) result |= sheet(UiSheet::WIDTH, UiSheet::HEIGHT, UiSheet::Render, "ui.png");
    if (Wanted(sections, "sounds")) result |= WriteSounds(dir, out, err);
    return result;
}

}  // namespace brimvale
