// The shared controls' dialogs: the numeric keypad.
#pragma once

#define IDD_NUM_INPUT 105
#define IDC_NUM_DIGIT0 127
#define IDC_NUM_SIGN 128
#define IDC_NUM_DIGIT1 129
#define IDC_NUM_DIGIT9 137
#define IDC_NUM_VALUE 139
#define IDC_NUM_CLEAR 141
#define IDC_NUM_RANGE 142
