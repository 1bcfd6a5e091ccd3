#include "edition/builtin_texts.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/app_title.h"
#include "tests/support/gbk.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using test::Gbk;

// The built-in texts, Chinese until a test selects another language,
// installed for one test.
class BuiltinTest : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  BuiltinTexts texts;
  InstalledTexts installed{texts};
};

struct Expected {
  const char* key;
  const char* chinese;  // UTF-8
  const char* english;
};

// Written independently of the program's table, in UTF-8.
const Expected kExpected[] = {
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
      {"connection_lost", "与仪器的连接已断开！", "The connection to the instrument was lost!"},
      {"if_restart_receive_desc", "已接收的数据将被丢弃并重新开始接收，确认要继续吗？", "The lines received will be discarded and the receive started again. Sure to continue?"},
      {"if_restart_receive_title", "提示", "Warning"},
      {"if_restart_send_desc", "将从第一行重新开始发送，确认要继续吗？", "The send will start again from the first line. Sure to continue?"},
      {"if_restart_send_title", "提示", "Warning"},
      {"Failure", " 失败！", " failed."},
      {"settings_not_saved", "未能保存设置文件", "The settings could not be saved in"},
      {"reason_permission_denied", "权限不足", "Permission denied"},
      {"reason_disk_full", "磁盘空间不足", "No space left on the disk"},
      {"reason_read_only", "文件系统为只读", "Read-only file system"},
      {"reason_is_folder", "这是一个文件夹", "It is a folder"},
      {"reason_not_found", "文件或文件夹不存在", "No such file or folder"},
};

// The rows of one text each; filters and unit lists are checked below.
bool IsSingleText(TextKey key) {
  const TextKind kind = KindOf(key);
  return kind != TextKind::Filter && kind != TextKind::AngleUnit && kind != TextKind::DistUnit &&
         kind != TextKind::Own;
}

TEST_F(BuiltinTest, EveryKeyAnswersItsChineseBytesAndItsEnglishText) {
  std::size_t withText = 0;
  for (TextKey key : AllTextKeys()) {
    if (!IsSingleText(key) || BuiltinText(key, kBuiltinChinese).empty()) continue;
    ++withText;
    const auto* e = std::find_if(std::begin(kExpected), std::end(kExpected),
                                 [key](const Expected& x) { return TextFileKey(key) == x.key; });
    ASSERT_NE(e, std::end(kExpected)) << TextFileKey(key) << " has a built-in text";
    texts.SelectLanguage(0);
    EXPECT_EQ(texts.Text(key), Gbk(e->chinese)) << e->key;
    texts.SelectLanguage(1);
    EXPECT_EQ(texts.Text(key), Gbk(e->english)) << e->key;
  }
  EXPECT_EQ(withText, std::size(kExpected)) << "a key of the list without a built-in text";
}

TEST_F(BuiltinTest, TextsPickTheMemberOfTheSelectedLanguage) {
  struct Case { int index; const char* comportgroup; const char* title; const char* delete_; };
  const Case cases[] = {
      {0, "串口设置", "全站仪传输软件 v1.5", "删除"},
      {1, "ComPort Setup", "Velmora II v1.5", "Delete"},
      {2, "", " v1.5", ""},
      {-1, "", " v1.5", ""},
  };
  for (const Case& c : cases) {
    texts.SelectLanguage(c.index);
    EXPECT_EQ(UiText(TextKey::comportgroup), Gbk(c.comportgroup)) << c.index;
    EXPECT_EQ(AppTitle(), Gbk(c.title)) << c.index;
    EXPECT_EQ(UiText(TextKey::delete_), Gbk(c.delete_)) << c.index;
  }
}

TEST_F(BuiltinTest, NoticesShowTheTextOfTheCurrentLanguage) {
  texts.SelectLanguage(1);
  ShowNotice(TextKey::no_comport);
  ShowNotice(TextKey::input_wrong_data);
  texts.SelectLanguage(0);
  ShowNotice(TextKey::wrong_format);
  EXPECT_THAT(dialogs.Notices(), ElementsAre("No any Comport found!", "Please input the number between 0.9 and 1.1.",
                                             Gbk("错误的文件格式.")));
}

TEST_F(BuiltinTest, QuestionsAnswerOkAsConfirmAndAnythingElseAsCancel) {
  texts.SelectLanguage(1);
  dialogs.askAnswers = {AnswerConfirm, AnswerCancel, AnswerConfirm, AnswerCancel};
  EXPECT_EQ(Ask(TextKey::if_change_record_mode_desc), AnswerConfirm);
  EXPECT_EQ(Ask(TextKey::if_job_to_coord_desc), AnswerCancel);
  EXPECT_EQ(Ask(TextKey::if_overwrite_desc), AnswerConfirm);
  EXPECT_NE(Ask(TextKey::if_overwrite_desc), AnswerConfirm);
  EXPECT_NE(Ask(TextKey::if_overwrite_desc), AnswerConfirm) << "a box closed without an answer";

  ASSERT_EQ(dialogs.shown.size(), 5u);
  EXPECT_EQ(dialogs.shown[0].text, "This operation will clear all data. Sure to continue?");
  EXPECT_EQ(dialogs.shown[0].caption, "Warning");
  EXPECT_EQ(dialogs.shown[2].text, "Are you sure you want to replace the current file?");
  EXPECT_EQ(dialogs.shown[2].caption, "File replace");
}

std::vector<std::string> Fields(const std::string& filter) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t bar = filter.find('|'); bar != std::string::npos; bar = filter.find('|', start)) {
    fields.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(filter.substr(start));
  return fields;
}

TEST_F(BuiltinTest, FilterListsKeepTheirEntriesInOrder) {
  texts.SelectLanguage(0);
  EXPECT_EQ(UiText(TextKey::OPEN_FILTER),
            Gbk("所有文件(*.*)|*.*|CASS格式已知点文件(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|"
                "二进制已知点文件(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|二进制测量文件(*.mea;*.job;*.dat)|*.mea;*.job;*.dat|"
                "GTS-7格式已知点文件(*.csv;*.txt)|*.csv;*.txt|工作文件(*.vqj)|*.vqj|编码文件(*.txt)|*.txt"));
  EXPECT_EQ(UiText(TextKey::SAVE_JOB_FILTER),
            Gbk("逗号分隔测量文件(*.csv)|*.csv|逗号分隔测量文件(*.txt)|*.txt|CASS格式已知点文件(*.dat)|*.dat|"
                "DXF已知点文件(*.dxf)|*.dxf|GTS-7边角测量数据文件 平距(*.gt7)|*.gt7|"
                "GTS-7边角测量数据文件 斜距(*.gt7)|*.gt7|GTS-7所有测量数据文件(*.gt7)|*.gt7|"
                "GTS-7格式已知点文件(*.gt7)|*.gt7|工作文件(*.vqj)|*.vqj"));
  EXPECT_EQ(UiText(TextKey::SAVE_COORD_FILTER),
            Gbk("CASS格式已知点文件(*.dat)|*.dat|DXF已知点文件(*.dxf)|*.dxf|CASS格式已知点文件(*.txt)|*.txt|"
                "CASS格式已知点文件(*.csv)|*.csv|GTS-7格式已知点文件(*.txt)|*.txt"));
  EXPECT_EQ(UiText(TextKey::SAVE_CODE_FILTER), Gbk("编码文件(*.txt)|*.txt|所有文件(*.*)|*.*"));

  texts.SelectLanguage(1);
  EXPECT_EQ(Fields(UiText(TextKey::OPEN_FILTER)).size(), 14u);
  EXPECT_EQ(Fields(UiText(TextKey::OPEN_FILTER))[6], "Binary measured File(*.mea;*.job)");
  EXPECT_EQ(Fields(UiText(TextKey::OPEN_FILTER))[7], "*.mea;*.job");
  EXPECT_EQ(Fields(UiText(TextKey::SAVE_JOB_FILTER)).size(), 19u) << "one further | after the last pattern";
  EXPECT_EQ(Fields(UiText(TextKey::SAVE_JOB_FILTER))[14], "GTS-7 coordinate File(*.txt)");
  EXPECT_EQ(Fields(UiText(TextKey::SAVE_JOB_FILTER))[17], "*.vqj");
  EXPECT_EQ(Fields(UiText(TextKey::SAVE_COORD_FILTER)).size(), 10u);
  EXPECT_EQ(UiText(TextKey::SAVE_CODE_FILTER), "Code file(*.txt)|*.txt|Any file(*.*)|*.*");

  texts.SelectLanguage(2);
  EXPECT_EQ(UiText(TextKey::OPEN_FILTER), "");
}

TEST_F(BuiltinTest, UnitListsAppendThreeNamesOfTheCurrentLanguage) {
  std::vector<std::string> list{"kept"};
  texts.SelectLanguage(0);
  AppendItems(TextKind::AngleUnit, list);
  AppendItems(TextKind::DistUnit, list);
  EXPECT_THAT(list, ElementsAre("kept", Gbk("度分秒"), "GOM", "MIL", Gbk("米"), Gbk("美国英尺"), Gbk("国际英尺")));

  list.clear();
  texts.SelectLanguage(1);
  AppendItems(TextKind::AngleUnit, list);
  AppendItems(TextKind::DistUnit, list);
  EXPECT_THAT(list, ElementsAre("DMS", "GOM", "MIL", "Meter", "US-Ft", "INT-Ft"));

  list.clear();
  texts.SelectLanguage(2);
  AppendItems(TextKind::AngleUnit, list);
  AppendItems(TextKind::DistUnit, list);
  EXPECT_TRUE(list.empty());
}

TEST_F(BuiltinTest, AKeyWithoutABuiltInTextGivesNothing) {
  texts.SelectLanguage(1);
  EXPECT_EQ(UiText(TextKey::cancelbtn), "");
  EXPECT_EQ(UiText(TextKey::Mileage), "");
}

}  // namespace
}  // namespace velmora
