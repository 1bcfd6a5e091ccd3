// Every file type the save dialog offers that the edition also opens: what is
// saved opens again into the data set its format names, and saving what
// opened writes the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "records/formats/records_edition.h"
#include "records/formats/save_types.h"
#include "records/open_text_data.h"
#include "tests/records/save_sample_job.h"
#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

WorkingData SampleOf(const SaveTypes& types) {
  WorkingData data;
  if (&types == &kJobSaveTypes) return test::SampleJob();
  if (&types == &kCoordSaveTypes) {
    // Names and codes that only double quotes keep whole among them.
    data.Coords = {CoordinatePoint{"P1", "TREE", 100.25, 200.5, 5}, CoordinatePoint{"", "", -1, -2, -3},
                   CoordinatePoint{"A B", "C,\"D\"", 1, 2, 3}};
  } else {
    data.Codes = {FeatureCode{"TREE"}, FeatureCode{""}, FeatureCode{"POLE"}};
  }
  return data;
}

bool Opens(const RecordsEdition& edition, const FileFormat& format) {
  const auto& formats = edition.formats.textFormats;
  return format.readText && std::find(formats.begin(), formats.end(), &format) != formats.end();
}

// East first, in metres: feet with four decimals do not give the same metres
// back, so a drawing's text offsets would move by a last digit.
FormatSettings EastFirstSettings() {
  FormatSettings settings;
  settings.angUnit = auGon;
  settings.coordOrder = coEnz;
  settings.pointTextOrder = coEnz;
  settings.dxf.eastFirst = true;
  return settings;
}

TEST(FileFormats, WhatIsSavedOpensAgainAndSavesTheSameBytes) {
  const struct {
    const char* name;
    const RecordsEdition& edition;
  } editions[] = {{"full", kFullRecordsEdition}, {"transfer-only", kTransferOnlyRecordsEdition}};
  const FormatSettings settingsCases[] = {FormatSettings{}, EastFirstSettings()};
  test::TempDir folder;
  int roundTrips = 0;
  for (const auto& e : editions) {
    for (const SaveTypes* types : {&kJobSaveTypes, &kCoordSaveTypes, &kCodeSaveTypes}) {
      for (std::size_t i = 0; i < types->entries.size(); ++i) {
        const SaveEntry& entry = types->entries[i];
        if (!Opens(e.edition, *entry.format)) continue;
        for (const FormatSettings& settings : settingsCases) {
          const std::string where = std::string(e.name) + " " + std::string(TextFileKey(types->filterKey)) + " " +
                                    std::to_string(i + 1) + " order " + std::to_string(settings.coordOrder);
          WorkingData saved = SampleOf(*types);
          std::string text;
          ASSERT_TRUE(WriteSaveEntry(saved, text, *types, static_cast<int>(i + 1), "saved.txt", settings).has_value())
              << where;
          const std::string path = folder.Write("saved.txt", text);

          WorkingData opened;
          const FormatDone result = OpenTextFile(opened, path, path, e.edition, settings);
          EXPECT_TRUE(result.has_value()) << where << " fault " << (result ? -1 : static_cast<int>(result.error().kind));
          EXPECT_EQ(opened.DataMode, entry.format->mode) << where;

          std::string again;
          ASSERT_TRUE(entry.format->write(opened, again, path, settings).has_value()) << where;
          EXPECT_EQ(again, text) << where;
          ++roundTrips;
        }
      }
    }
  }
  EXPECT_GT(roundTrips, 0);
}

}  // namespace
}  // namespace velmora
