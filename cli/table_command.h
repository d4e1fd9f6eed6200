// velmaro-cli table --from DATE --to DATE: one row a day for a database or a
// spreadsheet, as CSV with a header row (RFC 4180 quoting; loads as it is
// with PostgreSQL's COPY ... CSV HEADER) or as JSON Lines.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "calendar_model.h"
#include "model_option.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct TableOptions {
    std::string From;
    std::string To;
    bool Csv = false;  // the default
    bool Json = false;
    ModelOption Model;
};

CLI::App* AddTableCommand(CLI::App& App, TableOptions& Options);

// The columns, in order: the CSV header's names and the JSON keys.
const std::vector<std::string>& TableColumns();

// Writes the rows as it goes, in constant memory; throws UsageError before
// writing anything for a mistake, StreamError when the output fails.
void RunTable(const TableOptions& Options, const ModelChoice& Models, std::ostream& Out);

// "a,b" -> "\"a,b\"": a CSV field as RFC 4180 quotes it (only where needed).
std::string CsvField(const std::string& Text);

}  // namespace velmaro::cli
