/*
 * Lists every built-in text once, as rows of an X-macro, so the pair constants, the keyed lookup
 * table and the declared and defined accessors are all generated from the same rows. A consumer
 * defines X(kind, key, chinese, english), expands VELMORA_BUILTIN_PAIRS(X) and undefines X. The
 * accessor files dispatch on kind by pasting it onto a per-kind macro name, so a new kind needs
 * that per-kind macro at every such expansion or the build fails. VELMORA_BUILTIN_QUESTION_STEMS
 * drives a second expansion that joins each stem's _desc and _title rows into one question.
 */
#pragma once
// The transfer-only edition's built-in texts: one Chinese and one English
// text per key, written in UTF-8 (the settings dialog's captions are its
// design captions), in the order of their accessors. Each row is
// X(kind, key, Chinese, English); the kind names the accessor a key gets:
//   Title     Builtin_<key>() with the version after it
//   Text      Builtin_<key>() hands the text back
//   Notice    BuiltinShow_<key>() shows it in a message box
//   Question  no accessor of its own: the text or caption of BuiltinAsk_<stem>()

#include "settings/design_captions.h"

// Each key must be a unique identifier, since it becomes key##_pair, Builtin_key or
// BuiltinShow_key, and a string through #key in KEYED_PAIRS; a repeated key is a redefinition
// error. Chinese members may be design_caption constants instead of literals, but they must be
// usable in constant expressions, because each row initialises an inline constexpr pair. Question
// rows must come as a _desc and _title pair whose stem is listed in the stem table, apart from
// if_overwrite, which has its own hand-written accessor.
#define VELMORA_BUILTIN_PAIRS(X) \
  X(Title, app_title, "全站仪传输软件", "Velmora II") \
  X(Text, comportgroup, "串口设置", "ComPort Setup") \
  X(Text, comportnumlab, "串口号", "ComPort") \
  X(Text, baudratelab, "波特率", "BaudRate") \
  X(Text, transcontrolgroup, "传输控制", "TransControl") \
  X(Text, receivebtn, "接收", "Receive") \
  X(Text, sendbtn, "发送", "Send") \
  X(Text, stopbtn, "停止", "Stop") \
  X(Text, coordbtn, "坐标", "Coord") \
  X(Text, codebtn, "编码", "Code") \
  X(Text, openbtn, "打开", "Open") \
  X(Text, savebtn, "保存", "Save") \
  X(Text, settingbtn, design_caption::kSettings, "Setting") \
  X(Text, helpbtn, "帮助", "Help") \
  X(Text, appendbtn, "添加", "Append") \
  X(Text, insertbtn, "插入", "Insert") \
  X(Text, deletebtn, "删除", "Delete") \
  X(Text, returnbtn, "返回", "Return") \
  X(Text, AngUnitLab, design_caption::kAngleUnit, "Angle Unit") \
  X(Text, DistUnitLab, design_caption::kDistanceUnit, "Dist Unit") \
  X(Text, TwoDiffLab, design_caption::kTwoDifferences, "K Option") \
  X(Text, GridScaleLab, design_caption::kGridScale, "Grid Scale") \
  X(Text, CoordOrderLab, design_caption::kCoordinateOrder, "Coord Order") \
  X(Text, resetbtn, design_caption::kReset, "Reset") \
  X(Text, confirmbtn, design_caption::kConfirm, "Confirm") \
  X(Notice, no_helptext, "未能找到帮助文件！", "No HELP file can be found.") \
  X(Notice, helptext_damage, "帮助文件已损坏", "The HELP file has been damaged.") \
  X(Notice, no_comport, "无任何可用串口!", "No any Comport found!") \
  X(Notice, open_empty_file, "不能打开空文件！", "Unable to open an empty file!") \
  X(Notice, wrong_format, "错误的文件格式.", "Wrong file format.") \
  X(Question, if_overwrite_desc, "你确认要替换当前文件？", "Are you sure you want to replace the current file?") \
  X(Question, if_overwrite_title, "文件替换", "File replace") \
  X(Notice, no_data_to_save, "没有数据可供保存.", "No data to save.") \
  X(Notice, upload_empty_file, "不能上传空文件到仪器！", "Can not upload an empty file to the instrument!") \
  X(Question, if_change_record_mode_desc, "此操作将清空当前数据，确认要继续吗？", "This operation will clear all data. Sure to continue?") \
  X(Question, if_change_record_mode_title, "提示", "Warning") \
  X(Question, if_job_to_coord_desc, "确定要提取坐标吗？提取后将清除测量数据.", "Are you sure to extraction coordinate points? The measurement data will be cleared.") \
  X(Question, if_job_to_coord_title, "提示", "Warning") \
  X(Notice, job_have_no_coord, "此测量数据中没有坐标点！", "No coordinate point in the measurement data.") \
  X(Notice, wrong_coord_format, "输入的坐标格式不正确", "Wrong coordinate format in grid.") \
  X(Notice, gts7_not_support_mil, "角度单位 MIL 不支持导出 GTS-7 文件.", "The angle unit MIL does NOT support exporting as GTS-7 file.") \
  X(Notice, file_no_valid_data, "该文件无有效数据！", "The file has no valid data!") \
  X(Notice, too_many_cha, "名字过长！", "Too many char!") \
  X(Notice, oversize_or_undersize, "数据过大或过小！", "Oversize or Undersize!") \
  X(Notice, too_many_data, "数据字段过长！", "Too many data!") \
  X(Notice, illegal_data_type, "不是合法的数字类型！", "Illegal data type!") \
  X(Notice, input_wrong_data, "请输入 0.9-1.1 之间的数值", "Please input the number between 0.9 and 1.1.") \
  X(Notice, only_numbers_and_letters, "输入中含有不合法字符类型,请检查修改。", "The inputs contain illegal character type.") \
  X(Text, operation_is_complete, "操作完成！", "Operation is complete!") \
  X(Text, sent_successfully, "发送成功！", "Sent successfully!") \
  X(Text, sent_point_count, "发送: ", "Tx: ") \
  X(Text, receive_point_count, "接收: ", "Rx: ") \
  X(Text, total, "总计: ", "Total: ") \
  X(Text, load_successfully, "加载成功", "load successfully") \
  X(Text, file_not_exist, "文件不存在或权限不足", "file not exists or permission denny") \
  X(Text, file_is_empty, "文件为空", "file is empty") \
  X(Text, file_read_error, "文件内容读取错误", "error occured while reading") \
  X(Text, file_undefined_type, "文件存在未定义的数据类型", "undefined data type in file") \
  X(Text, file_bad_data, "文件数据损坏", "bad data in file") \
  X(Text, file_wrong_format, "文件格式错误", "incorrect file format") \
  X(Text, file_undefined_error_code, "未定义的错误代码", "undefined error code") \
  X(Text, file_unable_open, "无法打开文件", "unable to open file") \
  X(Text, if_delete_file, "确定要删除该数据？", "Are you sure you want to delete the data?") \
  X(Text, delete, "删除", "Delete") \
  X(Text, receiving_data, "发送中，如果你想停止, 请按停止按钮", "Sending，If you want to stop, press the stop button") \
  X(Text, sending_data, "开始传输文件！", "Start transferring files!") \
  X(Text, stop_operation, "停止操作！", "Stop the operation!") \
  X(Text, port_setting_error, "串口设置错误！", "Serial port settings error!") \
  X(Text, hint_receivebtn, "接收数据: 单击界面中的 \"接收\" 按钮后,20秒内按下仪器上的 \"导出\" 按钮", "Receive data:Click \"Receive\" button within 20 seconds after the instrument click the \"Export\" button") \
  X(Text, hint_sendbtn, "发送数据: 单击界面中的 \"发送\" 按钮后,20秒内按下仪器上的 \"导入\" 按钮", "Send data:Click \"Send\" button within 20 seconds after the instrument click the \"Import\" button") \
  X(Text, hint_settingbtn, "当前单位: ", "Current Unit: ") \
  X(Text, strgrid_num, "序号", "Point Num") \
  X(Text, strgrid_ptno, "点号(Pt)", "Point name") \
  X(Text, strgrid_N, "北坐标(N)", "North coordinates") \
  X(Text, strgrid_E, "东坐标(E)", "East coordinates") \
  X(Text, strgrid_Z, "高程(Z)", "Elevation(Z)") \
  X(Text, strgrid_code, "编码", "Code") \
  X(Notice, connection_lost, "与仪器的连接已断开！", "The connection to the instrument was lost!") \
  X(Text, Failure, " 失败！", " failed.") \
  X(Text, settings_not_saved, "未能保存设置文件", "The settings could not be saved in") \
  X(Text, reason_permission_denied, "权限不足", "Permission denied") \
  X(Text, reason_disk_full, "磁盘空间不足", "No space left on the disk") \
  X(Text, reason_read_only, "文件系统为只读", "Read-only file system") \
  X(Text, reason_is_folder, "这是一个文件夹", "It is a folder") \
  X(Text, reason_not_found, "文件或文件夹不存在", "No such file or folder")

// The questions: stem + "_desc" is the question, stem + "_title" its caption.
// `if_overwrite` is asked as well but answers yes or no.
#define VELMORA_BUILTIN_QUESTION_STEMS(X) X(if_change_record_mode) X(if_job_to_coord)
