// A small alignment, read and compressed as a run would do it.
#pragma once

#include <string>
#include <vector>

#include "core/alignment/cseq.h"
#include "core/settings/input.h"

// The text of an alignment whose rows are named t0, t1 and so on.
std::string Phylip(const std::vector<std::string>& rows);

// Quiet default settings, released with everything that the test has hung on them.
struct DataSet {
  Input* io;
  Cseq* cseq = nullptr;

  explicit DataSet(Datatype datatype = DATATYPE_NT);
  // Compresses the rows, which are named t0, t1 and so on.
  explicit DataSet(const std::vector<std::string>& rows, Datatype datatype = DATATYPE_NT);
  DataSet(const DataSet&) = delete;
  ~DataSet();

  // Makes `text` the sequence file, and reads its first data set.
  std::vector<Seq> Read(const std::string& text);
  void Compress(const std::vector<std::string>& rows);
};
