#pragma once
// Benchmarks registered by hand so that they run in an order that lets the costly
// pre-filling of the output box be shared.

class QPlainTextEdit;

namespace bench {

// Append, read and copy on the given output box, which must be shown and outlive the runs.
void RegisterOutputBoxBenchmarks(QPlainTextEdit *box);
// JoinTexts of a skill line's 28 pieces against a hand-written join.
void RegisterJoinBenchmarks();

} // namespace bench
