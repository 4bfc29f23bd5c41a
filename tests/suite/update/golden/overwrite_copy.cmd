@echo off
chcp 65001 >nul
set "QARN_NO_UPDATE_CHECK=1"
echo [%TIME%] start pid=4242 >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
echo [%TIME%] waiting for the app to exit >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
set /a w_try=0
:wait
tasklist /FI "PID eq 4242" 2>nul | find "4242" >nul || goto wdone
set /a w_try+=1
if %w_try% GEQ 90 goto wforce
ping -n 2 127.0.0.1 >nul
goto wait
:wforce
echo [%TIME%] app still alive after ~180s, continuing anyway >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
:wdone
echo [%TIME%] app exited, applying payload >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
powershell -NoProfile -Command "if ((Get-FileHash -Algorithm SHA256 -LiteralPath 'C:\Users\O''Brien\AppData\Local\Temp\qarn-update\Corvelle.exe').Hash -ne 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa') { exit 1 }"
if errorlevel 1 (
  echo [%TIME%] payload changed since it was verified, not used >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
  goto install
)
copy /Y "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\Corvelle.exe" "C:\Program Files\Corvelle 100%% O'Brien\" >nul
if errorlevel 1 goto install
echo [%TIME%] payload applied, restarting >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
echo [%TIME%] installed FileVersion:>> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
powershell -NoProfile -Command "try { (Get-Item 'C:\Program Files\Corvelle 100%% O''Brien\Corvelle.exe').VersionInfo.FileVersion } catch { 'unknown' }" >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log" 2>&1
del /q "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\Corvelle.exe" 2>nul
del /q "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\QarnSetup-*.exe" 2>nul
start "" "C:\Program Files\Corvelle 100%% O'Brien\Corvelle.exe"
 exit /b
:install
echo [%TIME%] falling back to installer >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
cmd /c exit 1
if errorlevel 1 (
  echo update did not finish; the program was NOT restarted > "C:\Program Files\Corvelle 100%% O'Brien\update-failed.txt"
  exit /b 1
)
echo [%TIME%] installer finished, installed FileVersion:>> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log"
powershell -NoProfile -Command "try { (Get-Item 'C:\Program Files\Corvelle 100%% O''Brien\Corvelle.exe').VersionInfo.FileVersion } catch { 'unknown' }" >> "C:\Users\O'Brien\AppData\Local\Temp\qarn-update\update-run.log" 2>&1
start "" "C:\Program Files\Corvelle 100%% O'Brien\Corvelle.exe"
