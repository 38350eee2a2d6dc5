#pragma once

class PrintPrompts;
class PrinterList;
class QWidget;
class ReportOutput;

// Where the print routines show, print and ask: Qt's preview, printers and
// message boxes in the program, recorders in tests.
struct PrintDevices
{
    ReportOutput *output = nullptr;
    const PrinterList *printers = nullptr;
    PrintPrompts *prompts = nullptr;
    QWidget *dialogParent = nullptr;   // owner of the preview and the designer
};
