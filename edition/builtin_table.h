#pragma once
// The transfer-only edition's built-in texts: one Chinese (code page 936) and
// one English text per key, in the order of their accessors. Each row is
// X(kind, key, Chinese, English); the kind names the accessor a key gets:
//   Title     Builtin_<key>() with the version after it
//   Text      Builtin_<key>() hands the text back
//   Notice    BuiltinShow_<key>() shows it in a message box
//   Question  no accessor of its own: the text or caption of BuiltinAsk_<stem>()

#define VELMORA_BUILTIN_PAIRS(X) \
  X(Title, app_title, "\xC8\xAB\xD5\xBE\xD2\xC7\xB4\xAB\xCA\xE4\xC8\xED\xBC\xFE", "Velmora II")  /* 全站仪传输软件 */ \
  X(Text, comportgroup, "\xB4\xAE\xBF\xDA\xC9\xE8\xD6\xC3", "ComPort Setup")  /* 串口设置 */ \
  X(Text, comportnumlab, "\xB4\xAE\xBF\xDA\xBA\xC5", "ComPort")  /* 串口号 */ \
  X(Text, baudratelab, "\xB2\xA8\xCC\xD8\xC2\xCA", "BaudRate")  /* 波特率 */ \
  X(Text, transcontrolgroup, "\xB4\xAB\xCA\xE4\xBF\xD8\xD6\xC6", "TransControl")  /* 传输控制 */ \
  X(Text, receivebtn, "\xBD\xD3\xCA\xD5", "Receive")  /* 接收 */ \
  X(Text, sendbtn, "\xB7\xA2\xCB\xCD", "Send")  /* 发送 */ \
  X(Text, stopbtn, "\xCD\xA3\xD6\xB9", "Stop")  /* 停止 */ \
  X(Text, coordbtn, "\xD7\xF8\xB1\xEA", "Coord")  /* 坐标 */ \
  X(Text, codebtn, "\xB1\xE0\xC2\xEB", "Code")  /* 编码 */ \
  X(Text, openbtn, "\xB4\xF2\xBF\xAA", "Open")  /* 打开 */ \
  X(Text, savebtn, "\xB1\xA3\xB4\xE6", "Save")  /* 保存 */ \
  X(Text, settingbtn, "\xC9\xE8\xD6\xC3", "Setting")  /* 设置 */ \
  X(Text, helpbtn, "\xB0\xEF\xD6\xFA", "Help")  /* 帮助 */ \
  X(Text, appendbtn, "\xCC\xED\xBC\xD3", "Append")  /* 添加 */ \
  X(Text, insertbtn, "\xB2\xE5\xC8\xEB", "Insert")  /* 插入 */ \
  X(Text, deletebtn, "\xC9\xBE\xB3\xFD", "Delete")  /* 删除 */ \
  X(Text, returnbtn, "\xB7\xB5\xBB\xD8", "Return")  /* 返回 */ \
  X(Text, AngUnitLab, "\xBD\xC7\xB6\xC8\xB5\xA5\xCE\xBB", "Angle Unit")  /* 角度单位 */ \
  X(Text, DistUnitLab, "\xBE\xE0\xC0\xEB\xB5\xA5\xCE\xBB", "Dist Unit")  /* 距离单位 */ \
  X(Text, TwoDiffLab, "\xC1\xBD\xB2\xEE\xCF\xB5\xCA\xFD", "K Option")  /* 两差系数 */ \
  X(Text, GridScaleLab, "\xB8\xF1\xCD\xF8\xD2\xF2\xD7\xD3", "Grid Scale")  /* 格网因子 */ \
  X(Text, CoordOrderLab, "\xD7\xF8\xB1\xEA\xCB\xB3\xD0\xF2", "Coord Order")  /* 坐标顺序 */ \
  X(Text, resetbtn, "\xD6\xD8\xD6\xC3", "Reset")  /* 重置 */ \
  X(Text, confirmbtn, "\xC8\xB7\xB6\xA8", "Confirm")  /* 确定 */ \
  X(Notice, no_helptext, "\xCE\xB4\xC4\xDC\xD5\xD2\xB5\xBD\xB0\xEF\xD6\xFA\xCE\xC4\xBC\xFE\xA3\xA1", "No HELP file can be found.")  /* 未能找到帮助文件！ */ \
  X(Notice, helptext_damage, "\xB0\xEF\xD6\xFA\xCE\xC4\xBC\xFE\xD2\xD1\xCB\xF0\xBB\xB5", "The HELP file has been damaged.")  /* 帮助文件已损坏 */ \
  X(Notice, no_comport, "\xCE\xDE\xC8\xCE\xBA\xCE\xBF\xC9\xD3\xC3\xB4\xAE\xBF\xDA!", "No any Comport found!")  /* 无任何可用串口! */ \
  X(Notice, open_empty_file, "\xB2\xBB\xC4\xDC\xB4\xF2\xBF\xAA\xBF\xD5\xCE\xC4\xBC\xFE\xA3\xA1", "Unable to open an empty file!")  /* 不能打开空文件！ */ \
  X(Notice, wrong_format, "\xB4\xED\xCE\xF3\xB5\xC4\xCE\xC4\xBC\xFE\xB8\xF1\xCA\xBD.", "Wrong file format.")  /* 错误的文件格式. */ \
  X(Question, if_overwrite_desc, "\xC4\xE3\xC8\xB7\xC8\xCF\xD2\xAA\xCC\xE6\xBB\xBB\xB5\xB1\xC7\xB0\xCE\xC4\xBC\xFE\xA3\xBF", "Are you sure you want to replace the current file?")  /* 你确认要替换当前文件？ */ \
  X(Question, if_overwrite_title, "\xCE\xC4\xBC\xFE\xCC\xE6\xBB\xBB", "File replace")  /* 文件替换 */ \
  X(Notice, no_data_to_save, "\xC3\xBB\xD3\xD0\xCA\xFD\xBE\xDD\xBF\xC9\xB9\xA9\xB1\xA3\xB4\xE6.", "No data to save.")  /* 没有数据可供保存. */ \
  X(Notice, upload_empty_file, "\xB2\xBB\xC4\xDC\xC9\xCF\xB4\xAB\xBF\xD5\xCE\xC4\xBC\xFE\xB5\xBD\xD2\xC7\xC6\xF7\xA3\xA1", "Can not upload an empty file to the instrument!")  /* 不能上传空文件到仪器！ */ \
  X(Question, if_change_record_mode_desc, "\xB4\xCB\xB2\xD9\xD7\xF7\xBD\xAB\xC7\xE5\xBF\xD5\xB5\xB1\xC7\xB0\xCA\xFD\xBE\xDD\xA3\xAC\xC8\xB7\xC8\xCF\xD2\xAA\xBC\xCC\xD0\xF8\xC2\xF0\xA3\xBF", "This operation will clear all data. Sure to continue?")  /* 此操作将清空当前数据，确认要继续吗？ */ \
  X(Question, if_change_record_mode_title, "\xCC\xE1\xCA\xBE", "Warning")  /* 提示 */ \
  X(Question, if_job_to_coord_desc, "\xC8\xB7\xB6\xA8\xD2\xAA\xCC\xE1\xC8\xA1\xD7\xF8\xB1\xEA\xC2\xF0\xA3\xBF\xCC\xE1\xC8\xA1\xBA\xF3\xBD\xAB\xC7\xE5\xB3\xFD\xB2\xE2\xC1\xBF\xCA\xFD\xBE\xDD.", "Are you sure to extraction coordinate points? The measurement data will be cleared.")  /* 确定要提取坐标吗？提取后将清除测量数据. */ \
  X(Question, if_job_to_coord_title, "\xCC\xE1\xCA\xBE", "Warning")  /* 提示 */ \
  X(Notice, job_have_no_coord, "\xB4\xCB\xB2\xE2\xC1\xBF\xCA\xFD\xBE\xDD\xD6\xD0\xC3\xBB\xD3\xD0\xD7\xF8\xB1\xEA\xB5\xE3\xA3\xA1", "No coordinate point in the measurement data.")  /* 此测量数据中没有坐标点！ */ \
  X(Notice, wrong_coord_format, "\xCA\xE4\xC8\xEB\xB5\xC4\xD7\xF8\xB1\xEA\xB8\xF1\xCA\xBD\xB2\xBB\xD5\xFD\xC8\xB7", "Wrong coordinate format in grid.")  /* 输入的坐标格式不正确 */ \
  X(Notice, gts7_not_support_mil, "\xBD\xC7\xB6\xC8\xB5\xA5\xCE\xBB MIL \xB2\xBB\xD6\xA7\xB3\xD6\xB5\xBC\xB3\xF6 GTS-7 \xCE\xC4\xBC\xFE.", "The angle unit MIL does NOT support exporting as GTS-7 file.")  /* 角度单位 MIL 不支持导出 GTS-7 文件. */ \
  X(Notice, file_no_valid_data, "\xB8\xC3\xCE\xC4\xBC\xFE\xCE\xDE\xD3\xD0\xD0\xA7\xCA\xFD\xBE\xDD\xA3\xA1", "The file has no valid data!")  /* 该文件无有效数据！ */ \
  X(Notice, too_many_cha, "\xC3\xFB\xD7\xD6\xB9\xFD\xB3\xA4\xA3\xA1", "Too many char!")  /* 名字过长！ */ \
  X(Notice, oversize_or_undersize, "\xCA\xFD\xBE\xDD\xB9\xFD\xB4\xF3\xBB\xF2\xB9\xFD\xD0\xA1\xA3\xA1", "Oversize or Undersize!")  /* 数据过大或过小！ */ \
  X(Notice, too_many_data, "\xCA\xFD\xBE\xDD\xD7\xD6\xB6\xCE\xB9\xFD\xB3\xA4\xA3\xA1", "Too many data!")  /* 数据字段过长！ */ \
  X(Notice, illegal_data_type, "\xB2\xBB\xCA\xC7\xBA\xCF\xB7\xA8\xB5\xC4\xCA\xFD\xD7\xD6\xC0\xE0\xD0\xCD\xA3\xA1", "Illegal data type!")  /* 不是合法的数字类型！ */ \
  X(Notice, input_wrong_data, "\xC7\xEB\xCA\xE4\xC8\xEB 0.9-1.1 \xD6\xAE\xBC\xE4\xB5\xC4\xCA\xFD\xD6\xB5", "Please input the number between 0.9 and 1.1.")  /* 请输入 0.9-1.1 之间的数值 */ \
  X(Notice, only_numbers_and_letters, "\xCA\xE4\xC8\xEB\xD6\xD0\xBA\xAC\xD3\xD0\xB2\xBB\xBA\xCF\xB7\xA8\xD7\xD6\xB7\xFB\xC0\xE0\xD0\xCD,\xC7\xEB\xBC\xEC\xB2\xE9\xD0\xDE\xB8\xC4\xA1\xA3", "The inputs contain illegal character type.")  /* 输入中含有不合法字符类型,请检查修改。 */ \
  X(Text, operation_is_complete, "\xB2\xD9\xD7\xF7\xCD\xEA\xB3\xC9\xA3\xA1", "Operation is complete!")  /* 操作完成！ */ \
  X(Text, sent_successfully, "\xB7\xA2\xCB\xCD\xB3\xC9\xB9\xA6\xA3\xA1", "Sent successfully!")  /* 发送成功！ */ \
  X(Text, sent_point_count, "\xB7\xA2\xCB\xCD: ", "Tx: ")  /* 发送:  */ \
  X(Text, receive_point_count, "\xBD\xD3\xCA\xD5: ", "Rx: ")  /* 接收:  */ \
  X(Text, total, "\xD7\xDC\xBC\xC6: ", "Total: ")  /* 总计:  */ \
  X(Text, load_successfully, "\xBC\xD3\xD4\xD8\xB3\xC9\xB9\xA6", "load successfully")  /* 加载成功 */ \
  X(Text, file_not_exist, "\xCE\xC4\xBC\xFE\xB2\xBB\xB4\xE6\xD4\xDA\xBB\xF2\xC8\xA8\xCF\xDE\xB2\xBB\xD7\xE3", "file not exists or permission denny")  /* 文件不存在或权限不足 */ \
  X(Text, file_is_empty, "\xCE\xC4\xBC\xFE\xCE\xAA\xBF\xD5", "file is empty")  /* 文件为空 */ \
  X(Text, file_read_error, "\xCE\xC4\xBC\xFE\xC4\xDA\xC8\xDD\xB6\xC1\xC8\xA1\xB4\xED\xCE\xF3", "error occured while reading")  /* 文件内容读取错误 */ \
  X(Text, file_undefined_type, "\xCE\xC4\xBC\xFE\xB4\xE6\xD4\xDA\xCE\xB4\xB6\xA8\xD2\xE5\xB5\xC4\xCA\xFD\xBE\xDD\xC0\xE0\xD0\xCD", "undefined data type in file")  /* 文件存在未定义的数据类型 */ \
  X(Text, file_bad_data, "\xCE\xC4\xBC\xFE\xCA\xFD\xBE\xDD\xCB\xF0\xBB\xB5", "bad data in file")  /* 文件数据损坏 */ \
  X(Text, file_wrong_format, "\xCE\xC4\xBC\xFE\xB8\xF1\xCA\xBD\xB4\xED\xCE\xF3", "incorrect file format")  /* 文件格式错误 */ \
  X(Text, file_undefined_error_code, "\xCE\xB4\xB6\xA8\xD2\xE5\xB5\xC4\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB", "undefined error code")  /* 未定义的错误代码 */ \
  X(Text, file_unable_open, "\xCE\xDE\xB7\xA8\xB4\xF2\xBF\xAA\xCE\xC4\xBC\xFE", "unable to open file")  /* 无法打开文件 */ \
  X(Text, if_delete_file, "\xC8\xB7\xB6\xA8\xD2\xAA\xC9\xBE\xB3\xFD\xB8\xC3\xCA\xFD\xBE\xDD\xA3\xBF", "Are you sure you want to delete the data?")  /* 确定要删除该数据？ */ \
  X(Text, delete, "\xC9\xBE\xB3\xFD", "Delete")  /* 删除 */ \
  X(Text, receiving_data, "\xB7\xA2\xCB\xCD\xD6\xD0\xA3\xAC\xC8\xE7\xB9\xFB\xC4\xE3\xCF\xEB\xCD\xA3\xD6\xB9, \xC7\xEB\xB0\xB4\xCD\xA3\xD6\xB9\xB0\xB4\xC5\xA5", "Sending\xA3\xACIf you want to stop, press the stop button")  /* 发送中，如果你想停止, 请按停止按钮 */ \
  X(Text, sending_data, "\xBF\xAA\xCA\xBC\xB4\xAB\xCA\xE4\xCE\xC4\xBC\xFE\xA3\xA1", "Start transferring files!")  /* 开始传输文件！ */ \
  X(Text, stop_operation, "\xCD\xA3\xD6\xB9\xB2\xD9\xD7\xF7\xA3\xA1", "Stop the operation!")  /* 停止操作！ */ \
  X(Text, port_setting_error, "\xB4\xAE\xBF\xDA\xC9\xE8\xD6\xC3\xB4\xED\xCE\xF3\xA3\xA1", "Serial port settings error!")  /* 串口设置错误！ */ \
  X(Text, hint_receivebtn, "\xBD\xD3\xCA\xD5\xCA\xFD\xBE\xDD: \xB5\xA5\xBB\xF7\xBD\xE7\xC3\xE6\xD6\xD0\xB5\xC4 \"\xBD\xD3\xCA\xD5\" \xB0\xB4\xC5\xA5\xBA\xF3,20\xC3\xEB\xC4\xDA\xB0\xB4\xCF\xC2\xD2\xC7\xC6\xF7\xC9\xCF\xB5\xC4 \"\xB5\xBC\xB3\xF6\" \xB0\xB4\xC5\xA5", "Receive data:Click \"Receive\" button within 20 seconds after the instrument click the \"Export\" button")  /* 接收数据: 单击界面中的 "接收" 按钮后,20秒内按下仪器上的 "导出" 按钮 */ \
  X(Text, hint_sendbtn, "\xB7\xA2\xCB\xCD\xCA\xFD\xBE\xDD: \xB5\xA5\xBB\xF7\xBD\xE7\xC3\xE6\xD6\xD0\xB5\xC4 \"\xB7\xA2\xCB\xCD\" \xB0\xB4\xC5\xA5\xBA\xF3,20\xC3\xEB\xC4\xDA\xB0\xB4\xCF\xC2\xD2\xC7\xC6\xF7\xC9\xCF\xB5\xC4 \"\xB5\xBC\xC8\xEB\" \xB0\xB4\xC5\xA5", "Send data:Click \"Send\" button within 20 seconds after the instrument click the \"Import\" button")  /* 发送数据: 单击界面中的 "发送" 按钮后,20秒内按下仪器上的 "导入" 按钮 */ \
  X(Text, hint_settingbtn, "\xB5\xB1\xC7\xB0\xB5\xA5\xCE\xBB: ", "Current Unit: ")  /* 当前单位:  */ \
  X(Text, strgrid_num, "\xD0\xF2\xBA\xC5", "Point Num")  /* 序号 */ \
  X(Text, strgrid_ptno, "\xB5\xE3\xBA\xC5(Pt)", "Point name")  /* 点号(Pt) */ \
  X(Text, strgrid_N, "\xB1\xB1\xD7\xF8\xB1\xEA(N)", "North coordinates")  /* 北坐标(N) */ \
  X(Text, strgrid_E, "\xB6\xAB\xD7\xF8\xB1\xEA(E)", "East coordinates")  /* 东坐标(E) */ \
  X(Text, strgrid_Z, "\xB8\xDF\xB3\xCC(Z)", "Elevation(Z)")  /* 高程(Z) */ \
  X(Text, strgrid_code, "\xB1\xE0\xC2\xEB", "Code")  /* 编码 */ \
  X(Notice, connection_lost, "\xD3\xEB\xD2\xC7\xC6\xF7\xB5\xC4\xC1\xAC\xBD\xD3\xD2\xD1\xB6\xCF\xBF\xAA\xA3\xA1", "The connection to the instrument was lost!")  /* 与仪器的连接已断开！ */

// The questions: stem + "_desc" is the question, stem + "_title" its caption.
// `if_overwrite` is asked as well but answers yes or no.
#define VELMORA_BUILTIN_QUESTION_STEMS(X) X(if_change_record_mode) X(if_job_to_coord)
