#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/Language.h"
#include "settings/lang_keys.h"
#include "tests/support/gbk.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/scripted_dialogs.h"

// The translation files delivered in data/, as the program reads them.

namespace velmora {
namespace {

using test::Gbk;

struct SharedText {
  const char* key;
  const char* chinese;
  const char* english;
};

// The texts that the transfer-only edition builds in for the same keys.
const SharedText kSharedTexts[] = {
    {"app_title", "全站仪传输软件", "Velmora II"},
    {"comportgroup", "串口设置", "ComPort Setup"},
    {"comportnumlab", "串口号", "ComPort"},
    {"baudratelab", "波特率", "BaudRate"},
    {"transcontrolgroup", "传输控制", "TransControl"},
    {"receivebtn", "接收", "Receive"},
    {"sendbtn", "发送", "Send"},
    {"stopbtn", "停止", "Stop"},
    {"coordbtn", "坐标", "Coord"},
    {"codebtn", "编码", "Code"},
    {"openbtn", "打开", "Open"},
    {"savebtn", "保存", "Save"},
    {"settingbtn", "设置", "Setting"},
    {"helpbtn", "帮助", "Help"},
    {"appendbtn", "添加", "Append"},
    {"insertbtn", "插入", "Insert"},
    {"deletebtn", "删除", "Delete"},
    {"returnbtn", "返回", "Return"},
    {"AngUnitLab", "角度单位", "Angle Unit"},
    {"DistUnitLab", "距离单位", "Dist Unit"},
    {"TwoDiffLab", "两差系数", "K Option"},
    {"GridScaleLab", "格网因子", "Grid Scale"},
    {"CoordOrderLab", "坐标顺序", "Coord Order"},
    {"resetbtn", "重置", "Reset"},
    {"confirmbtn", "确定", "Confirm"},
    {"no_helptext", "未能找到帮助文件！", "No HELP file can be found."},
    {"helptext_damage", "帮助文件已损坏", "The HELP file has been damaged."},
    {"no_comport", "无任何可用串口!", "No any Comport found!"},
    {"open_empty_file", "不能打开空文件！", "Unable to open an empty file!"},
    {"wrong_format", "错误的文件格式.", "Wrong file format."},
    {"if_overwrite_desc", "你确认要替换当前文件？", "Are you sure you want to replace the current file?"},
    {"if_overwrite_title", "文件替换", "File replace"},
    {"no_data_to_save", "没有数据可供保存.", "No data to save."},
    {"upload_empty_file", "不能上传空文件到仪器！", "Can not upload an empty file to the instrument!"},
    {"if_change_record_mode_desc", "此操作将清空当前数据，确认要继续吗？", "This operation will clear all data. Sure to continue?"},
    {"if_change_record_mode_title", "提示", "Warning"},
    {"if_job_to_coord_desc", "确定要提取坐标吗？提取后将清除测量数据.", "Are you sure to extraction coordinate points? The measurement data will be cleared."},
    {"if_job_to_coord_title", "提示", "Warning"},
    {"job_have_no_coord", "此测量数据中没有坐标点！", "No coordinate point in the measurement data."},
    {"wrong_coord_format", "输入的坐标格式不正确", "Wrong coordinate format in grid."},
    {"gts7_not_support_mil", "角度单位 MIL 不支持导出 GTS-7 文件.", "The angle unit MIL does NOT support exporting as GTS-7 file."},
    {"file_no_valid_data", "该文件无有效数据！", "The file has no valid data!"},
    {"too_many_cha", "名字过长！", "Too many char!"},
    {"oversize_or_undersize", "数据过大或过小！", "Oversize or Undersize!"},
    {"too_many_data", "数据字段过长！", "Too many data!"},
    {"illegal_data_type", "不是合法的数字类型！", "Illegal data type!"},
    {"input_wrong_data", "请输入 0.9-1.1 之间的数值", "Please input the number between 0.9 and 1.1."},
    {"only_numbers_and_letters", "输入中含有不合法字符类型,请检查修改。", "The inputs contain illegal character type."},
    {"operation_is_complete", "操作完成！", "Operation is complete!"},
    {"sent_successfully", "发送成功！", "Sent successfully!"},
    {"sent_point_count", "发送: ", "Tx: "},
    {"receive_point_count", "接收: ", "Rx: "},
    {"total", "总计: ", "Total: "},
    {"load_successfully", "加载成功", "load successfully"},
    {"file_not_exist", "文件不存在或权限不足", "file not exists or permission denny"},
    {"file_is_empty", "文件为空", "file is empty"},
    {"file_read_error", "文件内容读取错误", "error occured while reading"},
    {"file_undefined_type", "文件存在未定义的数据类型", "undefined data type in file"},
    {"file_bad_data", "文件数据损坏", "bad data in file"},
    {"file_wrong_format", "文件格式错误", "incorrect file format"},
    {"file_undefined_error_code", "未定义的错误代码", "undefined error code"},
    {"file_unable_open", "无法打开文件", "unable to open file"},
    {"if_delete_file", "确定要删除该数据？", "Are you sure you want to delete the data?"},
    {"delete", "删除", "Delete"},
    {"receiving_data", "发送中，如果你想停止, 请按停止按钮", "Sending，If you want to stop, press the stop button"},
    {"sending_data", "开始传输文件！", "Start transferring files!"},
    {"stop_operation", "停止操作！", "Stop the operation!"},
    {"port_setting_error", "串口设置错误！", "Serial port settings error!"},
    {"hint_receivebtn", "接收数据: 单击界面中的 \"接收\" 按钮后,20秒内按下仪器上的 \"导出\" 按钮", "Receive data:Click \"Receive\" button within 20 seconds after the instrument click the \"Export\" button"},
    {"hint_sendbtn", "发送数据: 单击界面中的 \"发送\" 按钮后,20秒内按下仪器上的 \"导入\" 按钮", "Send data:Click \"Send\" button within 20 seconds after the instrument click the \"Import\" button"},
    {"hint_settingbtn", "当前单位: ", "Current Unit: "},
    {"strgrid_num", "序号", "Point Num"},
    {"strgrid_ptno", "点号(Pt)", "Point name"},
    {"strgrid_N", "北坐标(N)", "North coordinates"},
    {"strgrid_E", "东坐标(E)", "East coordinates"},
    {"strgrid_Z", "高程(Z)", "Elevation(Z)"},
    {"strgrid_code", "编码", "Code"},
    {"ANGLE_UNIT_DMS", "度分秒", "DMS"},
    {"ANGLE_UNIT_GOM", "GOM", "GOM"},
    {"ANGLE_UNIT_MIL", "MIL", "MIL"},
    {"DIST_UNIT_Meter", "米", "Meter"},
    {"DIST_UNIT_US-Ft", "美国英尺", "US-Ft"},
    {"DIST_UNIT_INT-Ft", "国际英尺", "INT-Ft"},
    // The save dispatch picks the format by the position of the chosen entry.
    {"OPEN_FILTER",
     "所有文件(*.*)|*.*|CASS格式已知点文件(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|"
     "二进制已知点文件(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|二进制测量文件(*.mea;*.job;*.dat)|*.mea;*.job;*.dat|"
     "GTS-7格式已知点文件(*.csv;*.txt)|*.csv;*.txt|工作文件(*.vqj)|*.vqj|编码文件(*.txt)|*.txt",
     "Any File(*.*)|*.*|CASS coordinate file(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|"
     "Binary coordinate file(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|Binary measured File(*.mea;*.job)|*.mea;*.job|"
     "GTS-7 coordinate file(*.csv;*.txt)|*.csv;*.txt|TS job file(*.vqj)|*.vqj|Code file(*.txt)|*.txt"},
    {"SAVE_JOB_FILTER",
     "逗号分隔测量文件(*.csv)|*.csv|逗号分隔测量文件(*.txt)|*.txt|CASS格式已知点文件(*.dat)|*.dat|"
     "DXF已知点文件(*.dxf)|*.dxf|GTS-7边角测量数据文件 平距(*.gt7)|*.gt7|GTS-7边角测量数据文件 斜距(*.gt7)|*.gt7|"
     "GTS-7所有测量数据文件(*.gt7)|*.gt7|GTS-7格式已知点文件(*.gt7)|*.gt7|工作文件(*.vqj)|*.vqj",
     "Comma separator measured file(*.csv)|*.csv|Comma separator measured file(*.txt)|*.txt|"
     "CASS coordinate file(*.dat)|*.dat|DXF coordinate file(*.dxf)|*.dxf|GTS-7 measured file with HD(*.gt7)|*.gt7|"
     "GTS-7 measured file with SD(*.gt7)|*.gt7|GTS-7 measured file with all data(*.gt7)|*.gt7|"
     "GTS-7 coordinate File(*.txt)|*.txt|TS job file(*.vqj)|*.vqj|"},
    {"SAVE_COORD_FILTER",
     "CASS格式已知点文件(*.dat)|*.dat|DXF已知点文件(*.dxf)|*.dxf|CASS格式已知点文件(*.txt)|*.txt|"
     "CASS格式已知点文件(*.csv)|*.csv|GTS-7格式已知点文件(*.txt)|*.txt",
     "CASS coordinate file(*.dat)|*.dat|DXF coordinate file(*.dxf)|*.dxf|CASS coordinate file(*.txt)|*.txt|"
     "CASS coordinate file(*.csv)|*.csv|GTS-7 coordinate File(*.txt)|*.txt"},
    {"SAVE_CODE_FILTER", "编码文件(*.txt)|*.txt|所有文件(*.*)|*.*", "Code file(*.txt)|*.txt|Any file(*.*)|*.*"},
};

// Every key the program asks of the table.
std::vector<std::string> AskedKeys() {
  std::vector<std::string> keys = {"app_title", "no_helptext", "APP_HELP_TEXT", "if_overwrite_desc",
                                   "if_overwrite_title"};
#define VELMORA_KEY(key) keys.push_back(#key);
#define VELMORA_KEY_TEXT(key) keys.push_back(key);
#define VELMORA_STEM(stem) keys.push_back(#stem "_desc"), keys.push_back(#stem "_title");
  VELMORA_FILTER_KEYS(VELMORA_KEY)
  VELMORA_TEXT_KEYS(VELMORA_KEY)
  VELMORA_NOTICE_KEYS(VELMORA_KEY)
  VELMORA_QUESTION_STEMS(VELMORA_STEM)
  VELMORA_ANGLE_UNIT_KEYS(VELMORA_KEY_TEXT)
  VELMORA_DIST_UNIT_KEYS(VELMORA_KEY_TEXT)
#undef VELMORA_KEY
#undef VELMORA_KEY_TEXT
#undef VELMORA_STEM
  return keys;
}

class DeliveredTextsTest : public ::testing::Test {
 protected:
  DeliveredTextsTest() : previous_(ProgramPath()) {
    SetProgramPath(VELMORA_TEST_SOURCE_DIR "/../../data/velmora");
    table_ = CreateLanguageTable();
  }
  ~DeliveredTextsTest() override { SetProgramPath(previous_); }

  std::string Text(int language, const std::string& key) {
    table_->SelectLanguage(language);
    return table_->GetText(key);
  }

  ScriptedDialogs dialogs_;
  std::string previous_;
  std::unique_ptr<TLanguage> table_;
};

TEST_F(DeliveredTextsTest, LoadWithoutAMessageAndNameChineseThenEnglish) {
  ASSERT_NE(table_, nullptr);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_THAT(table_->LanguageNames, ::testing::ElementsAre(Gbk("中文"), "English"));
}

TEST_F(DeliveredTextsTest, WithoutAStoredLanguageTheProgramStartsInEnglish) {
  ASSERT_NE(table_, nullptr);
  EXPECT_EQ(table_->LanguageNames.at(StartLanguageIndex(*table_, -1)), "English");
}

TEST_F(DeliveredTextsTest, EveryAskedKeyHasATextInBothLanguages) {
  ASSERT_NE(table_, nullptr);
  for (const std::string& key : AskedKeys()) {
    EXPECT_NE(Text(0, key), "") << key;
    EXPECT_NE(Text(1, key), "") << key;
  }
  for (const auto& texts : table_->TextLists) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_TRUE(IsValidCodePage936(texts[i])) << table_->Keys[i];
  }
}

TEST_F(DeliveredTextsTest, SharedKeysHoldTheBuiltInTextsByteForByte) {
  ASSERT_NE(table_, nullptr);
  for (const SharedText& shared : kSharedTexts) {
    EXPECT_EQ(Text(0, shared.key), Gbk(shared.chinese)) << shared.key;
    EXPECT_EQ(Text(1, shared.key), Gbk(shared.english)) << shared.key;
  }
}

TEST_F(DeliveredTextsTest, HelpTextsStartWithTheirTitle) {
  ASSERT_NE(table_, nullptr);
  EXPECT_EQ(Text(0, "APP_HELP_TEXT").rfind(Gbk("全站仪传输软件 使用帮助\n"), 0), 0u);
  EXPECT_EQ(Text(1, "APP_HELP_TEXT").rfind("Velmora II Help\n", 0), 0u);
}

}  // namespace
}  // namespace velmora
