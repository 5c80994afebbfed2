#pragma once
// The Back action: the first matching row of the table acts, later rows are not tried.
namespace lf::ui {

class obj_back;

void back_action(obj_back& back);

}  // namespace lf::ui
