1
-1
LogPlot1
