# Append and read time against output size, the program beside the reference ways; where
# the time to the live check's verdict goes; the GUI thread's longest wait in each check.
#   gnuplot -e "data='plot.dat'; verdicts='verdict.dat'; waits='waits.dat'; out='performance.png'" performance.gp
# plot.dat columns: size_MB append_program append_read_whole read_program
#                   read_toPlainText read_replace copy_program (ms, "?" where not measured)
# verdict.dat: "size" change pause copy reading show verdict (ms, medians of each)
# waits.dat: check longest_wait idle_longest_wait longest_handler_processor (ms, 10 MB)
set terminal pngcairo size 1500,680 font ",11"
set output out
set multiplot layout 1,3 columns

# Left: the output box.
set datafile missing "?"
set logscale xy
set xlabel "output in the box (MB of item text)"
set ylabel "time per operation (ms, median)"
set xtics ("10 KB" 0.01, "100 KB" 0.1, "1 MB" 1, "10 MB" 10, "50 MB" 50)
set format y "%g"
set key below Left reverse box width 2
set bmargin 10
set grid xtics ytics mxtics mytics lc rgb "#dddddd"
set title "Output box: one click's append, and reading the whole text"
plot data using 1:2 with linespoints lw 2 pt 7 lc rgb "#1f77b4" title "append: AppendOutput (program)", \
     data using 1:3 with linespoints lw 2 pt 5 dt 2 lc rgb "#1f77b4" title "append: read whole text, then insert (reference)", \
     data using 1:4 with linespoints lw 2 pt 7 lc rgb "#d62728" title "read: ReadText, CR LF (program)", \
     data using 1:6 with linespoints lw 2 pt 5 dt 2 lc rgb "#d62728" title "read: toPlainText + replace('\\n', CR LF) (reference)", \
     data using 1:5 with linespoints lw 1 pt 6 dt 3 lc rgb "#555555" title "read: toPlainText alone (floor)"

# Middle: from the change to the verdict, stacked.
unset logscale
unset xlabel
set xtics autofreq
set format y "%g"
set grid noxtics ytics nomxtics nomytics
set title "Live check: from the last change to the verdict"
set ylabel "ms (median of each phase)"
set yrange [0:*]
set style data histograms
set style histogram rowstacked
set style fill solid 0.85 border lc rgb "#333333"
set boxwidth 0.6
set xtics font ",10"
set arrow 1 from graph 0, first 1000 to graph 1, first 1000 nohead dt 2 lw 2 lc rgb "#d62728" front
set label 1 "bound 1000 ms" at graph 0.02, first 1030 tc rgb "#d62728" front
plot verdicts using 3:xtic(strcol(1)."\nafter ".strcol(2)) lc rgb "#bbbbbb" title "pause after the last change", \
     verdicts using 4 lc rgb "#ff7f0e" title "copying the text (GUI thread, in slices)", \
     verdicts using 5 lc rgb "#2ca02c" title "reading it (worker thread)", \
     verdicts using 6 lc rgb "#d62728" title "showing the verdict (GUI thread)"
unset arrow 1
unset label 1

# Right: how long an input event waited, in each check at 10 MB.
set style data linespoints
set title "Longest wait of an input event, each check at 10 MB"
set xlabel "check (in run order: after SetOutput, after an append, ...)"
set ylabel "ms"
set xtics 1
set yrange [0:*]
set grid xtics ytics
set arrow 2 from graph 0, first 50 to graph 1, first 50 nohead dt 2 lw 2 lc rgb "#d62728" front
set label 2 "bound 50 ms" at graph 0.02, first 52 tc rgb "#d62728" front
plot waits using 1:2 with linespoints lw 2 pt 7 lc rgb "#1f77b4" title "while the check runs", \
     waits using 1:4 with points pt 9 ps 1.4 lc rgb "#9467bd" title "its longest handler, processor time", \
     waits using 1:3 with linespoints lw 1 pt 6 dt 3 lc rgb "#555555" title "as long again, no check running"
unset multiplot
