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
    "\xCB\xF9\xD3\xD0\xCE\xC4\xBC\xFE(*.*)|*.*|"                                                  // 所有文件
    "CASS\xB8\xF1\xCA\xBD\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|"  // CASS格式已知点文件
    "\xB6\xFE\xBD\xF8\xD6\xC6\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|"  // 二进制已知点文件
    "\xB6\xFE\xBD\xF8\xD6\xC6\xB2\xE2\xC1\xBF\xCE\xC4\xBC\xFE(*.mea;*.job;*.dat)|*.mea;*.job;*.dat|"  // 二进制测量文件
    "GTS-7\xB8\xF1\xCA\xBD\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.csv;*.txt)|*.csv;*.txt|"  // GTS-7格式已知点文件
    "\xB9\xA4\xD7\xF7\xCE\xC4\xBC\xFE(*.vqj)|*.vqj|"                                              // 工作文件
    "\xB1\xE0\xC2\xEB\xCE\xC4\xBC\xFE(*.txt)|*.txt",                                              // 编码文件
    "Any File(*.*)|*.*|"
    "CASS coordinate file(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|"
    "Binary coordinate file(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|"
    "Binary measured File(*.mea;*.job)|*.mea;*.job|"
    "GTS-7 coordinate file(*.csv;*.txt)|*.csv;*.txt|"
    "TS job file(*.vqj)|*.vqj|"
    "Code file(*.txt)|*.txt"};

inline constexpr TextPair SAVE_JOB_FILTER_pair{
    "\xB6\xBA\xBA\xC5\xB7\xD6\xB8\xF4\xB2\xE2\xC1\xBF\xCE\xC4\xBC\xFE(*.csv)|*.csv|"  // 逗号分隔测量文件
    "\xB6\xBA\xBA\xC5\xB7\xD6\xB8\xF4\xB2\xE2\xC1\xBF\xCE\xC4\xBC\xFE(*.txt)|*.txt|"  // 逗号分隔测量文件
    "CASS\xB8\xF1\xCA\xBD\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.dat)|*.dat|"      // CASS格式已知点文件
    "DXF\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.dxf)|*.dxf|"                       // DXF已知点文件
    "GTS-7\xB1\xDF\xBD\xC7\xB2\xE2\xC1\xBF\xCA\xFD\xBE\xDD\xCE\xC4\xBC\xFE \xC6\xBD\xBE\xE0(*.gt7)|*.gt7|"  // GTS-7边角测量数据文件 平距
    "GTS-7\xB1\xDF\xBD\xC7\xB2\xE2\xC1\xBF\xCA\xFD\xBE\xDD\xCE\xC4\xBC\xFE \xD0\xB1\xBE\xE0(*.gt7)|*.gt7|"  // GTS-7边角测量数据文件 斜距
    "GTS-7\xCB\xF9\xD3\xD0\xB2\xE2\xC1\xBF\xCA\xFD\xBE\xDD\xCE\xC4\xBC\xFE(*.gt7)|*.gt7|"  // GTS-7所有测量数据文件
    "GTS-7\xB8\xF1\xCA\xBD\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.gt7)|*.gt7|"         // GTS-7格式已知点文件
    "\xB9\xA4\xD7\xF7\xCE\xC4\xBC\xFE(*.vqj)|*.vqj",                                      // 工作文件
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
    "CASS\xB8\xF1\xCA\xBD\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.dat)|*.dat|"  // CASS格式已知点文件
    "DXF\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.dxf)|*.dxf|"                   // DXF已知点文件
    "CASS\xB8\xF1\xCA\xBD\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.txt)|*.txt|"  // CASS格式已知点文件
    "CASS\xB8\xF1\xCA\xBD\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.csv)|*.csv|"  // CASS格式已知点文件
    "GTS-7\xB8\xF1\xCA\xBD\xD2\xD1\xD6\xAA\xB5\xE3\xCE\xC4\xBC\xFE(*.txt)|*.txt",  // GTS-7格式已知点文件
    "CASS coordinate file(*.dat)|*.dat|"
    "DXF coordinate file(*.dxf)|*.dxf|"
    "CASS coordinate file(*.txt)|*.txt|"
    "CASS coordinate file(*.csv)|*.csv|"
    "GTS-7 coordinate File(*.txt)|*.txt"};

inline constexpr TextPair SAVE_CODE_FILTER_pair{
    "\xB1\xE0\xC2\xEB\xCE\xC4\xBC\xFE(*.txt)|*.txt|"  // 编码文件
    "\xCB\xF9\xD3\xD0\xCE\xC4\xBC\xFE(*.*)|*.*",     // 所有文件
    "Code file(*.txt)|*.txt|"
    "Any file(*.*)|*.*"};

// The settings dialog's unit lists, in the order of the unit codes.
inline constexpr std::array<TextPair, 3> ANGLE_UNITS{{
    {"\xB6\xC8\xB7\xD6\xC3\xEB", "DMS"},  // 度分秒
    {"GOM", "GOM"},
    {"MIL", "MIL"},
}};
inline constexpr std::array<TextPair, 3> DIST_UNITS{{
    {"\xC3\xD7", "Meter"},                             // 米
    {"\xC3\xC0\xB9\xFA\xD3\xA2\xB3\xDF", "US-Ft"},     // 美国英尺
    {"\xB9\xFA\xBC\xCA\xD3\xA2\xB3\xDF", "INT-Ft"},    // 国际英尺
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

}  // namespace velmora::builtin
