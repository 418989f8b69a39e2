// Operations on one state, as characters or as a set. A normal run needs none of them.
#pragma once

#include <cstdint>

#include "core/settings/model.h"

// The only state of a set in which bit k stands for state k. Any other set is an internal error.
int Get_State_From_Ui(uint32_t states, Datatype datatype);

// True when the two are written with the same characters.
bool Compare_Two_States(const char* a, const char* b, int chars_per_state);

void Copy_One_State(const char* from, char* to, int chars_per_state);

// The routines of states.h for a state of `chars_per_state` characters, which is 1 in every data
// type, so that they read the first. A count that is not positive gives -1 for nucleotides.
int Assign_State(const char* state, Datatype datatype, int chars_per_state);
int Assign_State_With_Ambiguity(const char* state, Datatype datatype, int chars_per_state);
int Is_Ambigu(const char* state, Datatype datatype, int chars_per_state);

// True when the two states are compatible at each of their characters.
bool Are_Compatible(const char* a, const char* b, int chars_per_state, Datatype datatype);
