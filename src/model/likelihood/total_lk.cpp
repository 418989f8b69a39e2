#include "model/likelihood/total_lk.h"

#include <cmath>

#include "model/likelihood/likelihood.h"

double Total_Lk(Tree* tree) { return Return_Lk(tree); }

double Return_Abs_Lk(Tree* tree) { return std::abs(Total_Lk(tree)); }
