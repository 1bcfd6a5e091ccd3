#pragma once
// Every text the programs show, one row per key: X(kind, key, Chinese,
// English). The key is the translation file's key, spelt as an identifier
// where it is none ("-" as "_", a trailing "_" after a keyword). The two
// texts, written in UTF-8, are the built-in ones: the transfer-only edition
// shows them in place of a translation file, the settings dialog is designed
// with the Chinese ones, and the Own rows are shown by both editions. nullptr:
// no built-in text (the transfer-only edition shows "" for it); an Own row
// without an English text shows its Chinese text in every language.
//
// Kinds:
//   Text       a caption or a message handed back to the caller
//   Notice     shown alone in a message box
//   Question   asked in the confirmation dialog under the Caption row after it
//   Caption    the caption of the Question row before it
//   Filter     a file dialog's filter list, "description|patterns|..."; the
//              save lists' entry positions are the dialog's filter indexes
//   AngleUnit, DistUnit   the unit selectors' items, in the order of the unit codes
//   Own        the translation file has no key for it: both editions show the
//              built-in text, English for language 1 and Chinese otherwise

#define VELMORA_TEXT_ROWS(X) \
  X(Text, app_title, "全站仪传输软件", "Velmora II") \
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
  X(Text, settingbtn, "设置", "Setting") \
  X(Text, helpbtn, "帮助", "Help") \
  X(Text, appendbtn, "添加", "Append") \
  X(Text, insertbtn, "插入", "Insert") \
  X(Text, deletebtn, "删除", "Delete") \
  X(Text, returnbtn, "返回", "Return") \
  X(Text, AngUnitLab, "角度单位", "Angle Unit") \
  X(Text, DistUnitLab, "距离单位", "Dist Unit") \
  X(Text, TwoDiffLab, "两差系数", "K Option") \
  X(Text, GridScaleLab, "格网因子", "Grid Scale") \
  X(Text, CoordOrderLab, "坐标顺序", "Coord Order") \
  X(Text, resetbtn, "重置", "Reset") \
  X(Text, confirmbtn, "确定", "Confirm") \
  X(Text, cancelbtn, nullptr, nullptr) \
  X(Text, Language, nullptr, nullptr) \
  X(Notice, no_helptext, "未能找到帮助文件！", "No HELP file can be found.") \
  X(Notice, helptext_damage, "帮助文件已损坏", "The HELP file has been damaged.") \
  X(Notice, no_comport, "无任何可用串口!", "No any Comport found!") \
  X(Notice, open_empty_file, "不能打开空文件！", "Unable to open an empty file!") \
  X(Notice, wrong_format, "错误的文件格式.", "Wrong file format.") \
  X(Question, if_overwrite_desc, "你确认要替换当前文件？", "Are you sure you want to replace the current file?") \
  X(Caption, if_overwrite_title, "文件替换", "File replace") \
  X(Notice, no_data_to_save, "没有数据可供保存.", "No data to save.") \
  X(Notice, upload_empty_file, "不能上传空文件到仪器！", "Can not upload an empty file to the instrument!") \
  X(Question, if_change_record_mode_desc, "此操作将清空当前数据，确认要继续吗？", "This operation will clear all data. Sure to continue?") \
  X(Caption, if_change_record_mode_title, "提示", "Warning") \
  X(Question, if_job_to_coord_desc, "确定要提取坐标吗？提取后将清除测量数据.", "Are you sure to extraction coordinate points? The measurement data will be cleared.") \
  X(Caption, if_job_to_coord_title, "提示", "Warning") \
  X(Question, if_clear_mainpile_desc, nullptr, nullptr) \
  X(Caption, if_clear_mainpile_title, nullptr, nullptr) \
  X(Question, if_clear_intersection_desc, nullptr, nullptr) \
  X(Caption, if_clear_intersection_title, nullptr, nullptr) \
  X(Question, if_clear_allroad_desc, nullptr, nullptr) \
  X(Caption, if_clear_allroad_title, nullptr, nullptr) \
  X(Question, if_delete_data_desc, nullptr, nullptr) \
  X(Caption, if_delete_data_title, nullptr, nullptr) \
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
  X(Notice, connection_lost, "与仪器的连接已断开！", "The connection to the instrument was lost!") \
  X(Question, if_restart_receive_desc, "已接收的数据将被丢弃并重新开始接收，确认要继续吗？", "The lines received will be discarded and the receive started again. Sure to continue?") \
  X(Caption, if_restart_receive_title, "提示", "Warning") \
  X(Question, if_restart_send_desc, "将从第一行重新开始发送，确认要继续吗？", "The send will start again from the first line. Sure to continue?") \
  X(Caption, if_restart_send_title, "提示", "Warning") \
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
  X(Text, delete_, "删除", "Delete") \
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
  X(Text, strgrid_DH, nullptr, nullptr) \
  X(Text, strgrid_DO, nullptr, nullptr) \
  X(Text, strgrid_DV, nullptr, nullptr) \
  X(Text, strgrid_code, "编码", "Code") \
  X(Text, offset, nullptr, nullptr) \
  X(Text, JD_CODE, nullptr, nullptr) \
  X(Text, Mileage, nullptr, nullptr) \
  X(Text, Radius, nullptr, nullptr) \
  X(Text, ClothoidLength, nullptr, nullptr) \
  X(Text, DeflectionAngle, nullptr, nullptr) \
  X(Text, Direction, nullptr, nullptr) \
  X(Text, TangentLength, nullptr, nullptr) \
  X(Text, CurveLength, nullptr, nullptr) \
  X(Text, ExternalLength, nullptr, nullptr) \
  X(Text, strgrid_ZH, nullptr, nullptr) \
  X(Text, strgrid_HY, nullptr, nullptr) \
  X(Text, strgrid_YH, nullptr, nullptr) \
  X(Text, strgrid_HZ, nullptr, nullptr) \
  X(Text, strgrid_Start, nullptr, nullptr) \
  X(Text, strgrid_End, nullptr, nullptr) \
  X(Text, strgrid_Length, nullptr, nullptr) \
  X(Text, LineType, nullptr, nullptr) \
  X(Text, Circle, nullptr, nullptr) \
  X(Text, Clothoid, nullptr, nullptr) \
  X(Text, Line, nullptr, nullptr) \
  X(Text, AzimuthAngle, nullptr, nullptr) \
  X(Text, strgrid_Left, nullptr, nullptr) \
  X(Text, strgrid_Right, nullptr, nullptr) \
  X(Text, Height, nullptr, nullptr) \
  X(Text, Slope_i, nullptr, nullptr) \
  X(Text, MiddlePile, nullptr, nullptr) \
  X(Text, LeftPile, nullptr, nullptr) \
  X(Text, RightPile, nullptr, nullptr) \
  X(Text, Load, nullptr, nullptr) \
  X(Text, Exit, nullptr, nullptr) \
  X(Text, data_empty, nullptr, nullptr) \
  X(Text, intersection_data, nullptr, nullptr) \
  X(Text, mainpile_data, nullptr, nullptr) \
  X(Text, slope_data, nullptr, nullptr) \
  X(Text, pile_data, nullptr, nullptr) \
  X(Text, road_calculate, nullptr, nullptr) \
  X(Text, clear_data, nullptr, nullptr) \
  X(Text, start_pile, nullptr, nullptr) \
  X(Text, calculate, nullptr, nullptr) \
  X(Text, RoadWinName, nullptr, nullptr) \
  X(Text, Data_OutLimit, nullptr, nullptr) \
  X(Text, Success, nullptr, nullptr) \
  X(Text, Failure, " 失败！", " failed.") \
  X(Text, DataManage, nullptr, nullptr) \
  X(Text, settings_not_saved, "未能保存设置文件", "The settings could not be saved in") \
  X(Text, reason_permission_denied, "权限不足", "Permission denied") \
  X(Text, reason_disk_full, "磁盘空间不足", "No space left on the disk") \
  X(Text, reason_read_only, "文件系统为只读", "Read-only file system") \
  X(Text, reason_is_folder, "这是一个文件夹", "It is a folder") \
  X(Text, reason_not_found, "文件或文件夹不存在", "No such file or folder") \
  X(Filter, OPEN_FILTER, \
    "所有文件(*.*)|*.*|" \
    "CASS格式已知点文件(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|" \
    "二进制已知点文件(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|" \
    "二进制测量文件(*.mea;*.job;*.dat)|*.mea;*.job;*.dat|" \
    "GTS-7格式已知点文件(*.csv;*.txt)|*.csv;*.txt|" \
    "工作文件(*.vqj)|*.vqj|" \
    "编码文件(*.txt)|*.txt", \
    "Any File(*.*)|*.*|" \
    "CASS coordinate file(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|" \
    "Binary coordinate file(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|" \
    "Binary measured File(*.mea;*.job)|*.mea;*.job|" \
    "GTS-7 coordinate file(*.csv;*.txt)|*.csv;*.txt|" \
    "TS job file(*.vqj)|*.vqj|" \
    "Code file(*.txt)|*.txt") \
  X(Filter, SAVE_JOB_FILTER, \
    "逗号分隔测量文件(*.csv)|*.csv|" \
    "逗号分隔测量文件(*.txt)|*.txt|" \
    "CASS格式已知点文件(*.dat)|*.dat|" \
    "DXF已知点文件(*.dxf)|*.dxf|" \
    "GTS-7边角测量数据文件 平距(*.gt7)|*.gt7|" \
    "GTS-7边角测量数据文件 斜距(*.gt7)|*.gt7|" \
    "GTS-7所有测量数据文件(*.gt7)|*.gt7|" \
    "GTS-7格式已知点文件(*.gt7)|*.gt7|" \
    "工作文件(*.vqj)|*.vqj", \
    "Comma separator measured file(*.csv)|*.csv|" \
    "Comma separator measured file(*.txt)|*.txt|" \
    "CASS coordinate file(*.dat)|*.dat|" \
    "DXF coordinate file(*.dxf)|*.dxf|" \
    "GTS-7 measured file with HD(*.gt7)|*.gt7|" \
    "GTS-7 measured file with SD(*.gt7)|*.gt7|" \
    "GTS-7 measured file with all data(*.gt7)|*.gt7|" \
    "GTS-7 coordinate File(*.txt)|*.txt|" \
    "TS job file(*.vqj)|*.vqj|") \
  X(Filter, SAVE_COORD_FILTER, \
    "CASS格式已知点文件(*.dat)|*.dat|" \
    "DXF已知点文件(*.dxf)|*.dxf|" \
    "CASS格式已知点文件(*.txt)|*.txt|" \
    "CASS格式已知点文件(*.csv)|*.csv|" \
    "GTS-7格式已知点文件(*.txt)|*.txt", \
    "CASS coordinate file(*.dat)|*.dat|" \
    "DXF coordinate file(*.dxf)|*.dxf|" \
    "CASS coordinate file(*.txt)|*.txt|" \
    "CASS coordinate file(*.csv)|*.csv|" \
    "GTS-7 coordinate File(*.txt)|*.txt") \
  X(Filter, SAVE_CODE_FILTER, \
    "编码文件(*.txt)|*.txt|" \
    "所有文件(*.*)|*.*", \
    "Code file(*.txt)|*.txt|" \
    "Any file(*.*)|*.*") \
  X(Filter, OPEN_PHI_FILTER, nullptr, nullptr) \
  X(Filter, OPEN_SEC_FILTER, nullptr, nullptr) \
  X(Filter, OPEN_PVI_FILTER, nullptr, nullptr) \
  X(Filter, OPEN_PILE_FILTER, nullptr, nullptr) \
  X(AngleUnit, ANGLE_UNIT_DMS, "度分秒", "DMS") \
  X(AngleUnit, ANGLE_UNIT_GOM, "GOM", "GOM") \
  X(AngleUnit, ANGLE_UNIT_MIL, "MIL", "MIL") \
  X(AngleUnit, ANGLE_UNIT_NULL, nullptr, nullptr) \
  X(DistUnit, DIST_UNIT_Meter, "米", "Meter") \
  X(DistUnit, DIST_UNIT_US_Ft, "美国英尺", "US-Ft") \
  X(DistUnit, DIST_UNIT_INT_Ft, "国际英尺", "INT-Ft") \
  X(DistUnit, DIST_UNIT_NULL, nullptr, nullptr) \
  X(Own, negative_value, "数据不能为负数，请重新输入！", "Negative value. Please enter 0 or more!") \
  X(Own, comma_in_name, "名称中不能含有逗号！", "The name must not contain a comma!") \
  X(Own, no_elevation, "%d个桩号超出纵断面范围，无法计算高程！", \
    "%d stations lie outside the profile and have no elevation!") \
  X(Own, compute_start_points, "是否由前面的线元计算第%d个线元及其后所有线元的起点？", \
    "Compute the start points of element %d and of every element after it from the elements before them?") \
  X(Own, compute_start_points_title, "计算线元起点", "Compute start points") \
  /* Not a line - clothoid - arc - clothoid - line group. */ \
  /* The road window's horizontal or vertical input was refused. */ \
  X(Own, plane_refused, "输入的平面参数有误", nullptr) \
  X(Own, slopes_refused, "输入的纵坡参数有误", nullptr) \
  /* The geometry's refusals (road/road_refusal.h), worded by road/windows. */ \
  X(Own, too_few_points, "交点数量不能少于3个", nullptr) \
  X(Own, points_too_close, "两交点之间距离偏小,请检查是否输入有误", nullptr) \
  /* Point names: the two legs have the same azimuth, not a valid intersection point. */ \
  X(Own, legs_in_line, "%s→%s与%s→%s的方位角一致,并非合法的交点!", nullptr) \
  /* Point name. */ \
  X(Own, deflection_too_small, "%s的偏角过小,缓和曲线无法设置,请检查半径和缓和曲线长度!", nullptr) \
  /* Point name. */ \
  X(Own, deflection_half_turn, "%s的偏角不能大于或等于180度!", nullptr) \
  /* Point names. */ \
  X(Own, tangents_overlap, "%s与%s之间的切线长度之和大于两交点之间的距离,曲线重叠!", nullptr) \
  X(Own, too_few_elements, "线元数量不能少于5个", "An element chain needs at least 5 elements!") \
  /* Element row, each of the four: why the element makes no group. */ \
  X(Own, two_straights, "第%d个线元是紧接在直线后的直线!", "Element %d is a straight directly after a straight!") \
  X(Own, arc_after_arc, "第%d个线元是紧接在圆曲线后的圆曲线,两者之间须有缓和曲线或直线!", \
    "Element %d is an arc directly after an arc: a clothoid or a straight must lie between them!") \
  X(Own, clothoid_without_arc, "第%d个线元是缓和曲线,但其前后都没有与之相接的圆曲线!", \
    "Element %d is a clothoid with no arc before or after it!") \
  X(Own, clothoid_between_arcs, "第%d个线元是两个圆曲线之间唯一的缓和曲线,其半径未说明属于哪个圆曲线,缺少一条缓和曲线!", \
    "Element %d is the only clothoid between two arcs, and its radii do not tell which arc it belongs to: a clothoid is missing!") \
  /* Element row, the gap in metres as text, the largest gap taken in metres. */ \
  X(Own, start_point_off, "第%d个线元的起点与前一线元的终点相距%s米,超过%.3f米!", \
    "The start point of element %d is %s m from the end of the element before it, more than %.3f m!") \
  /* Mileages as text. */ \
  X(Own, curves_overlap, "里程%s与%s处的竖曲线重叠!", "The vertical curves at mileages %s and %s overlap!") \
  /* A mileage as text. */ \
  X(Own, curve_past_the_ends, "里程%s处的竖曲线超出了首末变坡点!", \
    "The vertical curve at mileage %s reaches past the first or last grade break!")
