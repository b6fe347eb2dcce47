// The about box's dialog resource and its controls, named after the design's
// controls. Shared by AboutBox.rc and the view, so plain defines. Every
// area's dialogs go into one program: the settings dialog's templates are
// 200 to 299, the about box's 300 and up.
#pragma once

#define IDD_ABOUTBOX 300

#define IDC_PANEL 201
#define IDC_PROGRAMICON 202
#define IDC_PRODUCTNAME 203
#define IDC_VERSION 204
#define IDC_GROUPBOX1 205
#define IDC_VERCOMMENT 206
#define IDC_WRITTENBY 207
#define IDC_COMPANY 208
#define IDC_LABEL1 209
#define IDC_PHONESYM 210
#define IDC_VOICE 211
#define IDC_FAX 212
#define IDC_MAILSYM 213
#define IDC_EMAIL 214
#define IDC_LABEL2 215
#define IDC_LABEL4 216
#define IDC_ORIGIN 217
