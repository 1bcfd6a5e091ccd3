#pragma once
// The keys the full edition asks of its translation table, one list per kind
// of accessor. Each list is an X-macro: X(key) once per key, in accessor order.
// Keys that are not valid identifiers are listed by their text (Fill lists).

// Filter lists for file dialogs (from FileType.cfg).
#define VELMORA_FILTER_KEYS(X) \
  X(OPEN_FILTER)               \
  X(SAVE_JOB_FILTER)           \
  X(SAVE_COORD_FILTER)         \
  X(SAVE_CODE_FILTER)          \
  X(OPEN_PHI_FILTER)           \
  X(OPEN_SEC_FILTER)           \
  X(OPEN_PVI_FILTER)           \
  X(OPEN_PILE_FILTER)

// Captions and messages handed back to the caller.
#define VELMORA_TEXT_KEYS(X)                                                                     \
  X(comportgroup) X(comportnumlab) X(baudratelab) X(transcontrolgroup) X(receivebtn) X(sendbtn) \
  X(stopbtn) X(coordbtn) X(codebtn) X(openbtn) X(savebtn) X(settingbtn) X(helpbtn)             \
  X(appendbtn) X(insertbtn) X(deletebtn) X(returnbtn) X(AngUnitLab) X(DistUnitLab)             \
  X(TwoDiffLab) X(GridScaleLab) X(CoordOrderLab) X(resetbtn) X(confirmbtn) X(cancelbtn)        \
  X(Language) X(operation_is_complete) X(sent_successfully) X(sent_point_count)                 \
  X(receive_point_count) X(total) X(load_successfully) X(file_not_exist) X(file_is_empty)      \
  X(file_read_error) X(file_undefined_type) X(file_bad_data) X(file_wrong_format)              \
  X(file_undefined_error_code) X(file_unable_open) X(if_delete_file) X(delete)                 \
  X(receiving_data) X(sending_data) X(stop_operation) X(port_setting_error)                    \
  X(hint_receivebtn) X(hint_sendbtn) X(hint_settingbtn) X(strgrid_num) X(strgrid_ptno)         \
  X(strgrid_N) X(strgrid_E) X(strgrid_Z) X(strgrid_DH) X(strgrid_DO) X(strgrid_DV)             \
  X(strgrid_code) X(offset) X(JD_CODE) X(Mileage) X(Radius) X(ClothoidLength)                  \
  X(DeflectionAngle) X(Direction) X(TangentLength) X(CurveLength) X(ExternalLength)            \
  X(strgrid_ZH) X(strgrid_HY) X(strgrid_YH) X(strgrid_HZ) X(strgrid_Start) X(strgrid_End)      \
  X(strgrid_Length) X(LineType) X(Circle) X(Clothoid) X(Line) X(AzimuthAngle)                  \
  X(strgrid_Left) X(strgrid_Right) X(Height) X(Slope_i) X(MiddlePile) X(LeftPile)              \
  X(RightPile) X(Load) X(Exit) X(data_empty) X(intersection_data) X(mainpile_data)             \
  X(slope_data) X(pile_data) X(road_calculate) X(clear_data) X(start_pile) X(calculate)        \
  X(RoadWinName) X(Data_OutLimit) X(Success) X(Failure) X(DataManage) X(settings_not_saved)      \
  X(reason_permission_denied) X(reason_disk_full) X(reason_read_only) X(reason_is_folder)      \
  X(reason_not_found)

// Notices shown in a message box by their accessor.
#define VELMORA_NOTICE_KEYS(X)                                                                   \
  X(helptext_damage) X(no_comport) X(open_empty_file) X(wrong_format) X(no_data_to_save)        \
  X(upload_empty_file) X(job_have_no_coord) X(wrong_coord_format) X(gts7_not_support_mil)      \
  X(file_no_valid_data) X(too_many_cha) X(oversize_or_undersize) X(too_many_data)              \
  X(illegal_data_type) X(input_wrong_data) X(only_numbers_and_letters) X(connection_lost)

// Questions answered with an AskAnswer: stem + "_desc" is the question, stem +
// "_title" its caption. `if_overwrite` is asked as well but answers yes or no.
#define VELMORA_QUESTION_STEMS(X)                                                   \
  X(if_change_record_mode) X(if_job_to_coord) X(if_clear_mainpile)                 \
  X(if_clear_intersection) X(if_clear_allroad) X(if_delete_data)

// The unit selectors' items, in the order of the unit codes.
#define VELMORA_ANGLE_UNIT_KEYS(X) \
  X("ANGLE_UNIT_DMS") X("ANGLE_UNIT_GOM") X("ANGLE_UNIT_MIL") X("ANGLE_UNIT_NULL")
#define VELMORA_DIST_UNIT_KEYS(X) \
  X("DIST_UNIT_Meter") X("DIST_UNIT_US-Ft") X("DIST_UNIT_INT-Ft") X("DIST_UNIT_NULL")
