#pragma once
// The commands of kelvorn-item, each returning its exit status. Files that fail are reported on
// standard error and the others still done.

#include <string>
#include <vector>

#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

struct ShowRequest {
  std::vector<std::string> files;
  bool json = false;
  std::string catalogue;
};
int ShowItems(const ShowRequest& request, Output& out);

struct CardRequest {
  std::vector<std::string> files;
  bool json = false;
};
int PrintCards(const CardRequest& request, Output& out);

int GetFields(const std::string& file, const std::vector<std::string>& fields, Output& out);

struct SetRequest {
  std::string file;
  std::vector<std::string> assignments;  // FIELD=TEXT
  bool dryRun = false;
  std::string output;  // empty: the file itself
};
int SetFields(const SetRequest& request, Output& out);

int ConvertItem(const std::string& from, const std::string& to);

int DiffItems(const std::string& a, const std::string& b, Output& out);

int CheckItems(const std::vector<std::string>& files, Output& out);

int ListFields(Output& out);

}  // namespace kelvorn::cli
