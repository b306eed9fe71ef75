~C
DEPT.M :
~A
1
2
3