#pragma once

class MemoryTable;
class ReportTable;

// The rows of the stock report as its print templates read them (stock on
// hand and the stock-taking sheet): the rows shown, with the templates' names for the columns it prints (NameStuff the
// name, NameUnit01 the unit-1 name, RemainUnit01 the unit-1 stock at the
// date, AvgFee the average purchase price, RemainRowFee its value) added
// after the report's own.
namespace StockPrintRows {

ReportTable of(const MemoryTable &rows);

} // namespace StockPrintRows
