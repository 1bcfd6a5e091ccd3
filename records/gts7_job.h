#pragma once
// Measurement records as a GTS-7 measured file (".gt7"), written only. Every
// line is an 8-column key followed by comma-separated fields, as in the job
// text. The file begins with three header lines:
//
//   "JOB     " job name ","        (the trailing comma belongs to the format)
//   "INST    " instrument name
//   "UNITS   " distance token "," angle token   (M or F; D or G)
//
// Record lines: "STN" station, "XYZ" east, north, height, "BS" backsight,
// "SS" side shot, "HV" angles, "SD" angles and slope distance, "HD"
// horizontal angle with the reduced horizontal and vertical distance, "BKB"
// backsight by angles. NOTE records are never written.
//
// The slope variants are the job text with GTS-7 keys (JobLineToGts7); the
// horizontal variant has its own record formatter (FormatGts7Record).

#include <span>
#include <string>
#include <string_view>

#include "records/formats/format_fault.h"
#include "records/formats/format_settings.h"
#include "records/job_text_records.h"
#include "records/record_model.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"

namespace velmora {

enum Gts7Selection : int {
  gsAllData = 1,
  // Points without observation are left out, an SC with observation is
  // written as an SD, and backsights lose their coordinates.
  gsObservations = 2,
};

// The terms of the reduction of a slope distance.
struct Gts7ReductionSettings {
  double refraction;   // K
  double earthRadius;  // R, metres
  double gridScale;    // applied only inside (0.9, 1.1), both bounds excluded
};

constexpr double kGts7EarthRadius = 6370000.0;

// The extension of a GTS-7 measured file.
constexpr std::string_view kGts7Extension = ".gt7";

// The export of the save command. Refuses, appending nothing, a file name that
// is not longer than 5 bytes or does not end in ".gt7" (in either case;
// WrongFormat) and the angle unit mil (MilAngles).
// Otherwise reads K and the grid scale from the settings' texts
// (EConvertError when either is not a number), appends the file's lines and
// answers done.
FormatDone ExportGts7Job(const WorkingData& data, std::string& text, const std::string& fileName, int selection,
                         bool reduceToHorizontal, const FormatSettings& settings);

// Appends the header lines and the record lines of data.Records, in the
// settings' units (any angle unit but gon is written as DMS), each line
// followed by CR LF.
void WriteGts7Job(const WorkingData& data, std::string& text, int selection, double gridScale, double refraction,
                  bool reduceToHorizontal, const FormatSettings& settings);

// Gives the job-text lines of one record their GTS-7 keys in place: STA to
// STN, SA, SD and SC to SS, and in the lines that follow HVD to SD, SC to SS
// and ENZ to XYZ. Only a line's key changes (a changed key keeps its 8
// columns); names, codes and numbers never do. BKB and any other record, and a
// record of one line of 8 bytes or fewer, stay as they are.
void JobLineToGts7(std::span<std::string> recordLines);

// Appends the horizontal variant's lines of one record. STA, BKB and SA are
// written as in the slope variants; BS and SD carry an "HD" line in place of
// their observation. SC and NOTE have no lines here (the writer converts or
// skips them); a type outside 1 to 7 gives "wrong type in record item".
void FormatGts7Record(const SurveyRecord& record, ValueFormatter formatAngle, ValueFormatter formatLength,
                      const Gts7ReductionSettings& reduction, Lines& lines);

// "XYZ" east, north, height.
std::string FormatGts7XyzLine(double n, double e, double z, ValueFormatter formatLength);
// "HD" h, the reduced horizontal distance, the vertical distance; `v` is the
// zenith angle in degrees.
std::string FormatGts7DistanceLine(double h, double v, double slopeDist, ValueFormatter formatAngle,
                                   ValueFormatter formatLength, const Gts7ReductionSettings& reduction);

struct ReducedDistances {
  double horizontal;
  double vertical;
};

// Reduces the slope distance S (metres) at the zenith angle Z (radians) for
// the earth's curvature and refraction: with A = S cos Z and B = |S sin Z|,
//   HD = (B - (2 - K) / (2 R) * A * B) * g   (g only when 0.9 < g < 1.1)
//   VD = A + (1 - K) / (2 R) * B^2
ReducedDistances ReduceSlopeDistance(double slopeDist, double zenith, const Gts7ReductionSettings& reduction);

}  // namespace velmora
