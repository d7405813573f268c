@echo off
rem A command prompt in bin, in code page 949, for the programs here: unlike
rem the window of a program opened by a double-click, it stays open when the
rem program ends, with its results in view, until "exit".
rem This file is CP949 with CR LF line ends: cmd reads each line in the
rem code page of the moment, which is 949 from the chcp below on.
chcp 949 >nul
rem Started from inside the .zip, Explorer copies this file alone elsewhere.
if not exist "%~dp0bin\scoresheet.exe" goto packed
cd /d "%~dp0bin"
echo 한국어 콘솔 연습 프로그램 / Korean console exercises
echo   scoresheet  trimavg  quadsum  paritycount  rangesums
echo 프로그램 이름을 입력하고 Enter 키를 누르면 그 프로그램이 실행됩니다.
echo 창을 닫으려면 exit를 입력하고 Enter 키를 누르세요.
echo Type a program's name and press Enter; type exit to close this window.
cmd /k
exit /b
:packed
echo bin 폴더가 없습니다. zip 파일의 압축을 먼저 풀어야 합니다.
echo zip 파일을 마우스 오른쪽 단추로 누르고 "모두 압축 풀기"를 고른 다음,
echo 압축을 푼 폴더에 있는 open-console.bat을 실행하세요.
echo There is no bin folder here: unpack the .zip first. Right-click it, choose
echo "Extract All", then start open-console.bat in the folder that it makes.
pause
exit /b 1
