/*
 * Resets a record by copying a default-constructed one over it, so one save-and-restore of the
 * kept flag serves both routines.
 */
#include "core/settings/optimiz.h"

Optimiz* Alloc_Optimiz() { return new Optimiz; }

void Set_Defaults_Optimiz(Optimiz* optim) {
  const Optimiz defaults;
  Copy_Optimiz(&defaults, optim);
}

void Copy_Optimiz(const Optimiz* source, Optimiz* target) {
  const bool non_default_freq = target->non_default_freq;
  *target = *source;
  target->non_default_freq = non_default_freq;
}
