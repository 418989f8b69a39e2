/*
 * Keeps the settings, the open sequence stream and the compressed alignment together, so that each
 * new text replaces the one before.
 */
#include "support/data_set.h"

#include "core/alignment/patterns.h"
#include "core/alignment/phylip.h"
#include "core/base/console.h"
#include "support/console.h"

std::string Phylip(const std::vector<std::string>& rows) {
  // The header takes its length from the first row, so `rows` must not be empty.
  std::string text = Format("%zu %zu\n", rows.size(), rows[0].size());
  for (size_t row = 0; row < rows.size(); ++row)
    text += Format("t%zu %s\n", row, rows[row].c_str());
  return text;
}

DataSet::DataSet(Datatype datatype) : io(Make_Input()) {
  Set_Defaults_Input(io);
  Set_Defaults_Model(io->mod);
  Set_Datatype(io->mod, datatype);
  io->quiet = true;
}

DataSet::DataSet(const std::vector<std::string>& rows, Datatype datatype) : DataSet(datatype) {
  Compress(rows);
}

DataSet::~DataSet() {
  Close_File(io->seq_stream);
  Close_File(io->user_tree_stream);
  Free_Cseq(cseq);
  // The model is reached through `io`, which therefore goes last.
  Free_Model(io->mod);
  Free_Input(io);
}

std::vector<Seq> DataSet::Read(const std::string& text) {
  // The new stream stays open in `io` until the next Read or the destructor.
  Close_File(io->seq_stream);
  io->seq_stream = Stream_Holding(text);
  return Get_Seq(io);
}

void DataSet::Compress(const std::vector<std::string>& rows) {
  Free_Cseq(cseq);
  cseq = Compact_Seq(Read(Phylip(rows)), io);
}
