#pragma once
// The built-in pairs as constants (builtin::<key>_pair), and the same pairs
// keyed by their key text for lookups by key. Internal to the edition.

#include <array>
#include <string_view>

#include "edition/builtin_accessors.h"

namespace velmora::builtin {

#define VELMORA_BUILTIN_PAIR(kind, key, chinese, english) inline constexpr TextPair key##_pair{chinese, english};
VELMORA_BUILTIN_PAIRS(VELMORA_BUILTIN_PAIR)
#undef VELMORA_BUILTIN_PAIR

// Each filter is description and pattern fields joined by "|"; the save lists'
// entry positions are the file dialog's filter indexes.
inline constexpr TextPair OPEN_FILTER_pair{
    "所有文件(*.*)|*.*|"
    "CASS格式已知点文件(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|"
    "二进制已知点文件(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|"
    "二进制测量文件(*.mea;*.job;*.dat)|*.mea;*.job;*.dat|"
    "GTS-7格式已知点文件(*.csv;*.txt)|*.csv;*.txt|"
    "工作文件(*.vqj)|*.vqj|"
    "编码文件(*.txt)|*.txt",
    "Any File(*.*)|*.*|"
    "CASS coordinate file(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|"
    "Binary coordinate file(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|"
    "Binary measured File(*.mea;*.job)|*.mea;*.job|"
    "GTS-7 coordinate file(*.csv;*.txt)|*.csv;*.txt|"
    "TS job file(*.vqj)|*.vqj|"
    "Code file(*.txt)|*.txt"};

inline constexpr TextPair SAVE_JOB_FILTER_pair{
    "逗号分隔测量文件(*.csv)|*.csv|"
    "逗号分隔测量文件(*.txt)|*.txt|"
    "CASS格式已知点文件(*.dat)|*.dat|"
    "DXF已知点文件(*.dxf)|*.dxf|"
    "GTS-7边角测量数据文件 平距(*.gt7)|*.gt7|"
    "GTS-7边角测量数据文件 斜距(*.gt7)|*.gt7|"
    "GTS-7所有测量数据文件(*.gt7)|*.gt7|"
    "GTS-7格式已知点文件(*.gt7)|*.gt7|"
    "工作文件(*.vqj)|*.vqj",
    "Comma separator measured file(*.csv)|*.csv|"
    "Comma separator measured file(*.txt)|*.txt|"
    "CASS coordinate file(*.dat)|*.dat|"
    "DXF coordinate file(*.dxf)|*.dxf|"
    "GTS-7 measured file with HD(*.gt7)|*.gt7|"
    "GTS-7 measured file with SD(*.gt7)|*.gt7|"
    "GTS-7 measured file with all data(*.gt7)|*.gt7|"
    "GTS-7 coordinate File(*.txt)|*.txt|"
    "TS job file(*.vqj)|*.vqj|"};

inline constexpr TextPair SAVE_COORD_FILTER_pair{
    "CASS格式已知点文件(*.dat)|*.dat|"
    "DXF已知点文件(*.dxf)|*.dxf|"
    "CASS格式已知点文件(*.txt)|*.txt|"
    "CASS格式已知点文件(*.csv)|*.csv|"
    "GTS-7格式已知点文件(*.txt)|*.txt",
    "CASS coordinate file(*.dat)|*.dat|"
    "DXF coordinate file(*.dxf)|*.dxf|"
    "CASS coordinate file(*.txt)|*.txt|"
    "CASS coordinate file(*.csv)|*.csv|"
    "GTS-7 coordinate File(*.txt)|*.txt"};

inline constexpr TextPair SAVE_CODE_FILTER_pair{
    "编码文件(*.txt)|*.txt|"
    "所有文件(*.*)|*.*",
    "Code file(*.txt)|*.txt|"
    "Any file(*.*)|*.*"};

// The settings dialog's unit lists, in the order of the unit codes.
inline constexpr std::array<TextPair, 3> ANGLE_UNITS{{
    {design_caption::kDegreesMinutesSeconds, "DMS"},
    {"GOM", "GOM"},
    {"MIL", "MIL"},
}};
inline constexpr std::array<TextPair, 3> DIST_UNITS{{
    {design_caption::kMetre, "Meter"},
    {design_caption::kUsFoot, "US-Ft"},
    {design_caption::kInternationalFoot, "INT-Ft"},
}};

struct KeyedPair {
  std::string_view key;
  TextPair pair;
};

// Every pair of the key table and the four filter lists.
inline constexpr KeyedPair KEYED_PAIRS[] = {
#define VELMORA_BUILTIN_KEYED(kind, key, chinese, english) {#key, key##_pair},
    VELMORA_BUILTIN_PAIRS(VELMORA_BUILTIN_KEYED)
#undef VELMORA_BUILTIN_KEYED
    {"OPEN_FILTER", OPEN_FILTER_pair},
    {"SAVE_JOB_FILTER", SAVE_JOB_FILTER_pair},
    {"SAVE_COORD_FILTER", SAVE_COORD_FILTER_pair},
    {"SAVE_CODE_FILTER", SAVE_CODE_FILTER_pair},
};

}
