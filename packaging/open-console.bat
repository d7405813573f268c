@echo off
rem A command prompt in bin, in code page 949, for the programs here: unlike
rem the window of a program opened by a double-click, it stays open when the
rem program ends, with its results in view, until "exit".
cd /d "%~dp0bin"
chcp 949 >nul
echo scoresheet  trimavg  quadsum  paritycount  rangesums
echo Type a program's name and press Enter; type exit to close this window.
cmd /k
