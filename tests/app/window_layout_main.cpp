// Runs the window layout tests with one font set: writes a fontconfig file
// that lists only that set's folders (and the system's alias rules) into a
// folder of its own, and points fontconfig at it before Qt starts.
//
//   hrk_window_layout_tests --fonts=NAME [--language=de] [gtest options]
//
// With a language, the windows are built in it (its catalogue installed), so
// that its longer words are checked to fit as the English ones are.
//
// The screen (DPI, scale) comes from the environment, as the CMake file sets it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/start/translation.h"
#include "qt_app.h"
#include "temp_folder.h"
#include "window_layout.h"

namespace hrk::test {
namespace {
const FontSet* chosen = nullptr;
}

const FontSet& CurrentFontSet() { return *chosen; }

}  // namespace hrk::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    namespace fs = std::filesystem;
    std::string wanted;
    std::string language;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--fonts=", 0) == 0) wanted = arg.substr(8);
        if (arg.rfind("--language=", 0) == 0) language = arg.substr(11);
    }
    for (const hrk::test::FontSet& set : hrk::test::FontSets()) {
        if (wanted == set.name) hrk::test::chosen = &set;
    }
    if (!hrk::test::chosen) {
        std::fprintf(stderr, "usage: %s --fonts=dejavu|liberation|dejavu+liberation|urw\n", argv[0]);
        return 2;
    }
    // A set that is not installed would leave the windows to whatever
    // fontconfig falls back on and prove nothing: that is a failure.
    for (const char* folder : hrk::test::chosen->folders) {
        if (!fs::is_directory(folder)) {
            std::fprintf(stderr, "FAILED: font folder %s of the set \"%s\" is missing (scripts/setup installs it)\n",
                         folder, hrk::test::chosen->name);
            return 1;
        }
    }
    const hrk::test::TempFolder temp;
    {
        std::ofstream conf(temp / "fonts.conf");
        conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
        for (const char* folder : hrk::test::chosen->folders) conf << "  <dir>" << folder << "</dir>\n";
        conf << "  <cachedir>" << (temp / "cache").string() << "</cachedir>\n"
             << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
    }
    setenv("FONTCONFIG_FILE", (temp / "fonts.conf").c_str(), 1);
    hrk::test::EnsureQApplication();
    if (!language.empty() &&
        !hrk::app::InstallTranslations(*QCoreApplication::instance(), QString::fromStdString(language))) {
        std::fprintf(stderr, "FAILED: no catalogue for the language \"%s\"\n", language.c_str());
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    return result;
}
