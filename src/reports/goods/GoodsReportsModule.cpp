#include "reports/goods/GoodsReportsModule.h"

#include "hub/HubBundle.h"

GoodsReportsModule::GoodsReportsModule(HubBundle &hub) : m_report(ReportFormServices::fromHub(hub)) {}

GoodsReportsModule::~GoodsReportsModule() = default;
