#pragma once
// Checks a shown Qt dialog as a person would look at it: every text fits its control,
// no two controls overlap, controls inside a group box stay clear of its title and
// frame, and everything lies inside the dialog.

#include <string>
#include <vector>

class QDialog;

namespace dialog_tests {

std::vector<std::string> layout_faults(const QDialog& dialog);

}  // namespace dialog_tests
