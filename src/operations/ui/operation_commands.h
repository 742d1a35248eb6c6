// The shell's commands of operations, users and the formula registry, as functions the shell calls
// with itself as owner. The shell's formula-code combo box comes in through FormulaCodeCombo.
#pragma once

#include "operations/formula_codes.h"

class QWidget;

namespace zelk {

// File > New Operation: the details dialog, then the operation with its folders, registry and libraries.
void YENIISLETMEAC(QWidget* shell);
// File > Base Operation Info: the base operation's details, written back after OK.
void TEMELISLBILDEG(QWidget* shell);
// Add New User and Change Name-Password.
void ADDNEWUSER(QWidget* shell);
void CHANGEUANDP(QWidget* shell);
// Formulas > Enter Type, Code and Name / Registered Formulas: the registry window; after a save the
// combo box is refilled and its selection put back.
void EXDOKODEKLE(QWidget* shell, FormulaCodeCombo* combo);
void KYR_KAYDI_GOR(QWidget* shell, FormulaCodeCombo* combo);
// Rebuilds AFKODLIST and refills the combo box from it.
void REFILLCB(FormulaCodeCombo& combo);

}  // namespace zelk
