#pragma once
// The numbers of the program's resources, commands and controls, shared by the
// resource tables and the windows that use them.

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_TAVREL_DIALOG = 102;
constexpr int IDD_QUESTION_MANAGER = 129;
constexpr int IDD_CONFIG = 137;
constexpr int IDD_STATISTICS = 145;
constexpr int IDD_REVIEW = 150;

// Icon, menus and strings.
constexpr int IDR_MAINFRAME = 128;
constexpr int IDR_MAIN_MENU = 131;
constexpr int IDR_EDITOR_MENU = 134;
constexpr int IDR_EDITOR_POPUP = 142;
constexpr int IDS_ABOUTBOX = 101;

// Commands: the about item of the system menus, then the menu items.
constexpr int IDM_ABOUTBOX = 16;
constexpr int ID_FILE_EXIT = 132;
constexpr int ID_EDIT_QUESTIONS = 133;
constexpr int ID_FILE_LOAD = 135;
constexpr int ID_FILE_WRITE = 136;
constexpr int ID_SETTINGS = 138;
constexpr int ID_DELETE_QUESTION = 143;
constexpr int ID_STATISTICS = 146;
constexpr int ID_REVIEW = 151;
constexpr int ID_TODAYS_PLAN = 152;

// Main window (template 102).
constexpr int IDC_ANSWER0 = 1002;  // wide answer buttons 1002 to 1005
constexpr int IDC_NEXT_QUESTION = 1006;
constexpr int IDC_GENRE_LABEL = 1007;
constexpr int IDC_CLOCK_LABEL = 1008;
constexpr int IDC_QUESTION_LABEL = 1009;
constexpr int IDC_SMALL0 = 1010;  // small buttons 1010 to 1019
constexpr int IDC_INPUT_LABEL = 1020;
constexpr int IDC_CORRECT_LABEL = 1021;
constexpr int IDC_REMAINING_LABEL = 1022;

// Editor (template 129).
constexpr int IDC_KIND_TABS = 1021;
constexpr int IDC_QUESTION_LIST = 1024;
constexpr int IDC_QUESTION_FIELD = 1025;
constexpr int IDC_GENRE_BOX = 1028;
constexpr int IDC_MARK0 = 1029;  // answer radio buttons 1029 to 1032
constexpr int IDC_ASK_FLAG = 1033;
constexpr int IDC_FIELD0 = 1034;  // one-line fields 1034 to 1037
constexpr int IDC_UPDATE = 1010;
constexpr int IDC_ADD = 1011;
constexpr int IDC_HINT0 = 1038;  // hint fields 1038 to 1041
constexpr int IDC_ORDER_ANSWER = 1042;

// Settings dialog (template 137).
constexpr int IDC_CORRECT_FLAG = 1033;
constexpr int IDC_SOUND_FLAG = 1034;
constexpr int IDC_CHAR_SPEED = 1035;
constexpr int IDC_NEXT_DELAY = 1036;
constexpr int IDC_AUTO_SAVE = 1037;
constexpr int IDC_DUE_FLAGS = 1038;
constexpr int IDC_TARGET_RETENTION = 1039;  // drop-down list: 70 % to 97 %

// Statistics window (template 145).
constexpr int IDC_STAT_PERIODS = 1050;
constexpr int IDC_STAT_SUMMARY = 1051;
constexpr int IDC_STAT_KINDS = 1052;
constexpr int IDC_STAT_GENRES = 1053;
constexpr int IDC_STAT_DAILY = 1054;
constexpr int IDC_STAT_TIMES = 1055;
constexpr int IDC_STAT_WEAKEST = 1056;
constexpr int IDC_STAT_EMPTY = 1057;
// Its tab of learning: what falls due, stages, due reviews, the buzz point and the fit.
constexpr int IDC_STAT_DUE_CHART = 1058;
constexpr int IDC_STAT_STAGES = 1059;
constexpr int IDC_STAT_DUE_REVIEWS = 1060;
constexpr int IDC_STAT_BUZZ_CAPTION = 1061;
constexpr int IDC_STAT_BUZZ_KINDS = 1062;
constexpr int IDC_STAT_BUZZ_GENRES = 1063;
constexpr int IDC_STAT_BUZZ_WEEKS = 1064;
constexpr int IDC_STAT_FIT = 1065;
constexpr int IDC_STAT_FIT_LABEL = 1066;
constexpr int IDC_STAT_FIT_PROGRESS = 1067;
constexpr int IDC_STAT_FIT_RESULT = 1068;

// Review dialog (template 150).
constexpr int IDC_PERIOD0 = 1050;  // period radio buttons 1050 to 1053: today, 7 days, 30 days, all
