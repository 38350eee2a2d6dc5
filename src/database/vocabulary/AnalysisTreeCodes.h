#pragma once

#include <QtGlobal>

// Numbers shared by the procedures, the hub and the forms of the floating
// detail accounts (MainTafsili) and of the cost-object tree (MainWorkCentral:
// projects and cost centres).
namespace AnalysisTreeCodes {

// Operation codes of AA_CreateEdit_MainTafsili and
// AA_CreateEdit_MainWorkCentral (@Work_ID).
constexpr int kCreate = 1059;
constexpr int kEditOrMove = 2059;
constexpr int kDelete = 3059;
constexpr int kActivity = 5059;
constexpr int kRemoveFromPeriod = 6069;

// The parent a move to the top of the detail tree names; the database keeps
// top-level items under 0.
constexpr qint64 kTopParent = 2000000001;

// Groups of MainWorkCentral.
constexpr int kProjects = 6;
constexpr int kCostCentres = 7;

// Form and data-set codes of the two groups, and of the detail tree.
constexpr int kProjectForm = 2200101;
constexpr int kCostCentreForm = 2200201;
constexpr int kDetailTreeForm = 2010300;

// The deepest level of either tree.
constexpr int kMaxLevel = 5;

inline int groupOfForm(int formCode) { return formCode == kProjectForm ? kProjects : kCostCentres; }
inline int formOfGroup(int group) { return group == kProjects ? kProjectForm : kCostCentreForm; }

} // namespace AnalysisTreeCodes
